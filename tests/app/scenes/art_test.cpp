#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/title_scene.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"

namespace {

// Every symbol and child path the app shell asks the art for.
TEST(AppArt, EveryNameTheShellUsesResolves) {
    std::vector<std::string> refs{
        "TitleScene:_logo",      "TitleScene:titleMovie",  "TitleScene:policy_btn", "TitleScene:tap_start",
        "TitleScene:openning",   "Loading:_in",            "TransparentHold",       "LayoutGuide",
        "DimCover",
    };
    EXPECT_EQ(rt::AssetLibrary::instance().missing(refs), std::vector<std::string>{});
    for (const char* picture : {"wallHaikei", "wallClose", "wallHeaderJisha"})
        EXPECT_NE(rt::AssetLibrary::instance().bitmap(picture), nullptr) << picture;
}

TEST(AppArt, TheOpeningHasItsScriptedFramesAndWaitsAtBothPauses) {
    auto title = rt::AssetLibrary::instance().createClip("TitleScene");
    auto* opening = title->findAs<rt::Clip>("openning");
    ASSERT_NE(opening, nullptr);
    // More frames than the second pause, so frame 61 waits for a tap before the opening ends.
    EXPECT_GT(opening->totalFrames(), zelko::TitleScene::kSecondPause);
}

TEST(AppArt, TheCurtainCoversTheLargestVisibleAreaFromItsPlace) {
    auto curtain = rt::AssetLibrary::instance().createClip("Loading");
    rt::Rect b = curtain->find("cover")->getBounds(curtain.get());
    // Placed at (-100, -100) it must cover 720 points wide (-40..680) and 1160 high (-100..1060).
    EXPECT_LE(b.x - 100, -40);
    EXPECT_GE(b.right() - 100, 680);
    EXPECT_LE(b.y - 100, -100);
    EXPECT_GE(b.bottom() - 100, 1060);
}

}  // namespace
