/*
 * Checks the matrix that turns touch movement into a slide of the field, and the writing of a
 * matrix back into an object's position, scale and rotation.
 */
#include "scene/camera/matrix_helper.h"

#include <gtest/gtest.h>

namespace {

using zelko::MatrixHelper;

TEST(MatrixHelper, DeltaSlidesOneTouchAndLeavesTwoToThePinch) {
    // The first two slots are the old touch positions and the last two the new ones. From (10, 20)
    // to (40, 10) is a slide of (30, -10).
    MatrixHelper::Points one{rt::Point{10, 20}, std::nullopt, rt::Point{40, 10}, std::nullopt};
    auto m = MatrixHelper::deltaMatrixArray(one);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->apply({0, 0}), (rt::Point{30, -10}));
    EXPECT_EQ(m->a, 1);
    EXPECT_EQ(m->d, 1);

    auto half = MatrixHelper::deltaMatrixArray(one, 0.5);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->apply({0, 0}), (rt::Point{15, -5}));

    MatrixHelper::Points two{rt::Point{0, 0}, rt::Point{100, 0}, rt::Point{0, 0}, rt::Point{140, 0}};
    EXPECT_FALSE(MatrixHelper::deltaMatrixArray(two));
}

TEST(MatrixHelper, SetMatrixRoundTripsAnObjectsTransform) {
    rt::DisplayObject plain;
    MatrixHelper::setMatrix(plain, {2.2, 0, 0, 2.2, -35, 12});
    EXPECT_EQ(plain.scaleX, 2.2);
    EXPECT_EQ(plain.scaleY, 2.2);
    EXPECT_EQ(plain.rotation, 0);
    EXPECT_EQ(MatrixHelper::location(plain), (rt::Point{-35, 12}));

    rt::DisplayObject turned;
    rt::Matrix m = rt::Matrix::fromTransform(5, 6, 1.5, 0.5, 30);
    MatrixHelper::setMatrix(turned, m);
    // With a rotation the scales have to be recovered from mixed matrix terms, so they match only
    // within rounding.
    EXPECT_NEAR(turned.scaleX, 1.5, 1e-12);
    EXPECT_NEAR(turned.scaleY, 0.5, 1e-12);
    EXPECT_NEAR(turned.rotation, 30, 1e-12);
}

}  // namespace
