/*
 * Checks that the control paths the tutorial points at exist in the real art. Each case creates
 * the clip of one bar, menu or plan screen and looks its path up there, so renaming or moving a
 * control in the art fails here.
 */
#include "ui/dialogs/tutorial/scene_tutorial_host.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"

namespace zelko {
namespace {

struct PathCase {
    // Becomes part of the test's name, so it must be unique in the list and use only letters,
    // digits and underscores.
    const char* name;
    const char* linkage;  // the art of the part, held as its child "art"
    std::string_view path;
};

class SceneTutorialPaths : public ::testing::TestWithParam<PathCase> {};

// Every control the tutorial points at is found in the art of its bar, menu or plan screen.
TEST_P(SceneTutorialPaths, TheControlStandsInItsPartsArt) {
    const PathCase& c = GetParam();
    auto art = rt::AssetLibrary::instance().createClip(c.linkage);
    // The paths start at the part that holds the art, but here the art clip is itself the root.
    // The prefix is therefore cut off: "art.x" is looked up as "x". A path without the prefix
    // stops the test before the lookup.
    constexpr std::string_view prefix = "art.";
    ASSERT_EQ(c.path.substr(0, prefix.size()), prefix);
    EXPECT_NE(art->findAs<rt::DisplayObject>(c.path.substr(prefix.size())), nullptr) << c.path;
}

using H = SceneTutorialHost;
INSTANTIATE_TEST_SUITE_P(Cases, SceneTutorialPaths,
                         ::testing::Values(PathCase{"BuildButton", "Footer", H::kBuildButton},
                                           PathCase{"PrisonerButton", "Footer", H::kPrisonerButton},
                                           PathCase{"GuardButton", "Footer", H::kGuardButton},
                                           PathCase{"FirstRoomCard", "Menu_pop", H::kFirstRoomCard},
                                           PathCase{"FirstPersonCard", "Menu_pop", H::kFirstPersonCard},
                                           PathCase{"BuyButton", "Menu_pop", H::kBuyButton},
                                           PathCase{"StressGauge", "Header", H::kStressGauge},
                                           PathCase{"FirstFood", "DailyOrder", H::kFirstFood},
                                           PathCase{"WorkCards", "DailyOrder", H::kWorkCards},
                                           PathCase{"FirstWork", "DailyOrder", H::kFirstWork},
                                           PathCase{"DecideButton", "DailyOrder", H::kDecideButton}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelko
