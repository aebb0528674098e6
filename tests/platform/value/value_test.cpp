/*
 * Pins down how Value and Array treat holes, equality, copying and access by the wrong kind. Each
 * test builds its values in place and shares nothing with the others.
 */
#include "platform/value/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rt {
namespace {

TEST(Value, ArraysKeepHolesAndReadThemAsAbsent) {
    Array a;
    // Writing index 3 of an empty array grows it to 4 elements. at() gives a null pointer both for
    // a hole and for an index past the end.
    a.set(3, Value("x"));
    ASSERT_EQ(a.size(), 4u);
    EXPECT_TRUE(a.isHole(0));
    EXPECT_EQ(a.at(0), nullptr);
    EXPECT_EQ(a.at(9), nullptr);
    ASSERT_NE(a.at(3), nullptr);
    EXPECT_EQ(a.at(3)->asText(), "x");
    a.makeHole(3);
    EXPECT_TRUE(a.isHole(3));

    // A hole is not a null.
    Array withNull{Value(), Value()};
    Array withHoles;
    withHoles.resize(2);
    EXPECT_FALSE(Value(withNull) == Value(withHoles));
}

TEST(Value, IdentityComparesNumbersBitForBit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Value(nan) == Value(nan));
    // Plain double comparison would give the opposite answer for NaN and for the two zeros.
    EXPECT_FALSE(Value(0.0) == Value(-0.0));
    EXPECT_FALSE(Value(1) == Value(true));
    EXPECT_FALSE(Value("1") == Value(1));
    EXPECT_TRUE(Value(Object{{"a", Array{1, "b"}}}) == Value(Object{{"a", Array{1, "b"}}}));
}

TEST(Value, CopiesAreIndependentAllTheWayDown) {
    Value a(Object{{"inner", Object{{"n", 1}}}});
    Value b = a;
    b.asObject()["inner"].asObject()["n"] = 2;
    EXPECT_EQ(a.asObject().get("inner")->asObject().get("n")->asNumber(), 1);
    EXPECT_EQ(b.asObject().get("inner")->asObject().get("n")->asNumber(), 2);
}

TEST(Value, WrongKindAccessNamesBothKinds) {
    try {
        (void)Value("text").asNumber();
        // Reached only when asNumber returns instead of throwing.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "value is text, not number");
    }
}

}  // namespace
}  // namespace rt
