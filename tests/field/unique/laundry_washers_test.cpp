/*
 * Checks that the laundry's washers keep their names, order and positions and stand still, both in
 * a new laundry and across level changes. One test compares the names with a generated list; the
 * other snapshots the places at level 1 and compares them after each later level. Both use one
 * helper for skin and stillness.
 */
#include "field/unique/laundry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/headless_runtime.h"

namespace zelko {
namespace {

struct Place {
    std::string name;
    double x, y;
    bool operator==(const Place&) const = default;
};

// Copies names and coordinates by value, so a snapshot can still be compared once the washers it
// came from are gone.
std::vector<Place> places(const Laundry& laundry) {
    std::vector<Place> out;
    for (const auto& w : laundry.washers()) out.push_back({w->name, w->x, w->y});
    return out;
}

void expectStill(const Laundry& laundry, const std::string& skin) {
    for (const auto& w : laundry.washers()) {
        EXPECT_EQ(w->className(), skin) << w->name;
        EXPECT_FALSE(w->isPlaying()) << w->name;
        auto* bubble = w->findAs<rt::Clip>("bubble");
        ASSERT_TRUE(bubble) << w->name;
        EXPECT_FALSE(bubble->visible) << w->name;
        EXPECT_FALSE(bubble->isPlaying()) << w->name;
        EXPECT_FALSE(w->mouseEnabled || w->mouseChildren) << w->name;
    }
}

TEST(LaundryWashers, SeventeenWashersInTheirOrderStandStill) {
    rt::HeadlessRuntime runtime;
    Laundry laundry;
    std::vector<std::string> names;
    for (int c = 1; c <= 5; ++c) names.push_back("laundry_1_" + std::to_string(c));
    // Row 1 holds five washers and rows 2 to 5 three each: 5 + 4 * 3 = 17 names, ending with
    // laundry_5_3.
    for (int r = 2; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c) names.push_back("laundry_" + std::to_string(r) + "_" + std::to_string(c));
    std::vector<std::string> found;
    for (const auto& w : laundry.washers()) found.push_back(w->name);
    EXPECT_EQ(found, names);
    expectStill(laundry, "WasherLv_1");
}

TEST(LaundryWashers, ARankUpReplacesEveryWasherInItsPlace) {
    rt::HeadlessRuntime runtime;
    auto laundry = std::make_shared<Laundry>();
    runtime.stage().addChild(laundry);
    laundry->setMyLevel(1);
    const std::vector<Place> before = places(*laundry);
    for (int32_t level : {2, 3, 5}) {
        laundry->setMyLevel(level);
        runtime.stepFrames(10);
        EXPECT_EQ(places(*laundry), before) << level;
        expectStill(*laundry, "WasherLv_" + std::to_string(level));
        int inArt = 0;
        const auto& art = *laundry->findAs<rt::Container>("art");
        // Counts by name prefix among all of art's children, so old washers left behind by a level
        // change would push the count past 17.
        for (const auto& child : art.children()) inArt += child->name.rfind("laundry_", 0) == 0;
        EXPECT_EQ(inArt, 17) << level;
        for (const auto& w : laundry->washers()) EXPECT_EQ(w->parent(), &art);
    }
}

}  // namespace
}  // namespace zelko
