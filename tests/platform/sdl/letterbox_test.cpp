/*
 * Checks how Letterbox fits the 640 by 960 stage into a window, and that mapping a window point to
 * the stage and back returns the same point.
 */
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace rt::sdl {
namespace {

TEST(LetterboxTest, FitsTheStageAndMapsPointsBack) {
    struct Case {
        int w, h;
        double scale, offsetX, offsetY;
        Point window, stage;
    };
    // The smaller of the two ratios wins. For 1125 by 2436 the stage is 1687.5 high, leaving
    // 748.5, and half of that, 374.25, becomes 374. For 641 by 960 the half pixel becomes 0.
    const Case cases[] = {
        {640, 960, 1, 0, 0, {100, 200}, {100, 200}},
        {1280, 960, 1, 320, 0, {320, 0}, {0, 0}},             // bars left and right
        {640, 480, 0.5, 160, 0, {480, 480}, {640, 960}},      // bars left and right, halved
        {1125, 2436, 1125.0 / 640, 0, 374, {562.5, 1217.75}, {320, 480}},  // bars above and below, on whole pixels
        {1125, 2436, 1125.0 / 640, 0, 374, {0, 0}, {0, -374 * 640 / 1125.0}},  // in a bar: off the stage
        {641, 960, 1, 0, 0, {0.5, 0}, {0.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_DOUBLE_EQ(box.scale, c.scale);
        EXPECT_DOUBLE_EQ(box.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(box.offsetY, c.offsetY);
        const Point p = box.toStage(c.window);
        EXPECT_NEAR(p.x, c.stage.x, 1e-9);
        EXPECT_NEAR(p.y, c.stage.y, 1e-9);
        const Point back = box.stageToOutput().apply(p);
        EXPECT_NEAR(back.x, c.window.x, 1e-9);
        EXPECT_NEAR(back.y, c.window.y, 1e-9);
    }
}

TEST(LetterboxTest, AnEmptyWindowStillInverts) {
    const Letterbox box = Letterbox::fit(0, 0);
    // A plain ratio would give a scale of 0 here, which has no inverse.
    EXPECT_GT(box.scale, 0);
    const Point p = box.toStage({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace rt::sdl
