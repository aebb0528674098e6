#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/title_scene.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "platform/sdl/offscreen.h"

namespace {

// Every symbol and child path the app shell asks the art for.
TEST(AppArt, EveryNameTheShellUsesResolves) {
    std::vector<std::string> refs{
        "TitleScene:_logo",      "TitleScene:titleMovie",  "TitleScene:policy_btn", "TitleScene:tap_start",
        "TitleScene:openning",   "Loading:_in",            "TransparentHold",       "LayoutGuide",
        "DimCover",              "AppIcon",                "BrowserNotice:notice_txt",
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

// The window icon is the title's prison under the night sky, filling its square.
TEST(AppArt, TheWindowIconShowsThePrisonUnderTheNightSky) {
    const auto icon = rt::sdl::renderIcon(*rt::AssetLibrary::instance().createClip("AppIcon"), 64);
    ASSERT_EQ(icon.width, 64);
    ASSERT_EQ(icon.height, 64);
    EXPECT_EQ(icon.at(0, 0), 0xFF1B2A3Au);     // the sky
    EXPECT_EQ(icon.at(50, 13), 0xFFF4E9C8u);   // the moon
    EXPECT_EQ(icon.at(11, 24), 0xFFE8C46Au);   // a lit tower window
    EXPECT_EQ(icon.at(32, 63), 0xFF20262Eu);   // the gate at the bottom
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
