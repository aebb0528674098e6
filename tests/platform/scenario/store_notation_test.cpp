/*
 * Checks how stored values and the places inside them are written as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/game_error.h"
#include "platform/scenario/store_notation.h"

namespace {

TEST(StoreNotation, NullAsAnArrayItemIsAHoleAndElsewhereTheNullValue) {
    const rt::Value v = rt::storeValueFromJson(R"({"slots": [[null, "Room", 1], [], null], "gone": null, "o": [{"k": null}]})");
    rt::Array entry;
    // Index 0 is never set and stays a hole, which is what the null in the first slot must turn
    // into.
    entry.set(1, "Room");
    entry.set(2, 1);
    rt::Array slots{rt::Value(entry), rt::Value(rt::Array{})};
    // Stands for the bare null at the end of the slots list. The null under "gone" and the one
    // under "k" are members of objects and stay null values.
    slots.pushHole();
    const rt::Value want(rt::Object{{"slots", rt::Value(slots)},
                                    {"gone", rt::Value()},
                                    {"o", rt::Value(rt::Array{rt::Value(rt::Object{{"k", rt::Value()}})})}});
    EXPECT_EQ(v, want);
    EXPECT_TRUE(v.asObject().get("slots")->asArray().at(0)->asArray().isHole(0));
    // A hole is not the null value.
    rt::Array withNull{rt::Value(), "Room", 1};
    // Here index 0 holds a real null value, so the two arrays differ although they look alike as
    // JSON.
    EXPECT_FALSE(rt::Value(withNull) == rt::storeValueFromJson(R"([null, "Room", 1])"));
}

TEST(StoreNotation, APlaceIsAKeyThenIndicesAndReachesOnlyStoredValues) {
    struct Case {
        std::string text, key;
        std::vector<size_t> indices;
    };
    // A key alone gives no indices; "fieldContains[1][4]" gives the key and the indices 1 and 4,
    // outermost first.
    for (const Case& c : {Case{"money", "money", {}}, Case{"fieldContains[1][4]", "fieldContains", {1, 4}},
                          Case{"a[0]", "a", {0}}}) {
        SCOPED_TRACE(c.text);
        const rt::StorePlace p = rt::storePlace(c.text);
        EXPECT_EQ(p.key, c.key);
        EXPECT_EQ(p.indices, c.indices);
    }
    // Refused are a missing key, an empty, signed, spaced or non-numeric index, a bracket without
    // its partner, and text after the last bracket.
    for (const char* bad : {"", "[1]", "a[", "a[]", "a[x]", "a[-1]", "a[1]x", "a[1]]", "a]", "a[1 ]", "a[1][2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(rt::storePlace(bad), rt::GameError);
    }

    const rt::Value v = rt::storeValueFromJson(R"([[null, "Room", 1], 5])");
    // Stops the test on null, because the next line dereferences the same result.
    ASSERT_NE(rt::valueAt(v, {0, 1}), nullptr);
    EXPECT_EQ(*rt::valueAt(v, {0, 1}), rt::Value("Room"));
    // An empty path gives the address of v itself: the result points into the value and is no
    // copy, so it must not outlive v.
    EXPECT_EQ(rt::valueAt(v, {}), &v);
    EXPECT_EQ(rt::valueAt(v, {0, 0}), nullptr);     // a hole
    EXPECT_EQ(rt::valueAt(v, {0, 3}), nullptr);     // past the end
    EXPECT_EQ(rt::valueAt(v, {1, 0}), nullptr);     // not an array
}

}  // namespace
