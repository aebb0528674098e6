#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/asset_library.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

TEST(AssetLibrary, BuildsClipsWithNamedChildrenAndTimelines) {
    auto& lib = rt::AssetLibrary::instance();
    auto card = lib.createClip("TestCard");
    EXPECT_EQ(card->className(), "TestCard");
    EXPECT_EQ(card->totalFrames(), 2);
    EXPECT_EQ(card->frameOf("tapped"), 2);
    EXPECT_EQ(card->find("stripe"), nullptr);  // only on frame 2
    auto* btn = card->findAs<rt::Clip>("btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->className(), "TestButton");
    EXPECT_FALSE(btn->mouseChildren);
    EXPECT_EQ(card->findAs<rt::TextField>("btn.caption_txt")->text(), "タップ");
    card->gotoAndStop("tapped");
    ASSERT_NE(card->find("stripe"), nullptr);
    EXPECT_EQ(card->getChildIndex(card->find("stripe")), 1);  // at its layer's depth

    auto spin = lib.createClip("TestSpinner");
    auto* dot = spin->find("dot");
    spin->gotoAndStop(4);
    EXPECT_DOUBLE_EQ(dot->x, 30);  // tweened: 3/9 of 90
    dot->x = 500;                  // code may move a child; the tween takes it back on the next frame
    spin->gotoAndStop(10);
    EXPECT_DOUBLE_EQ(dot->x, 90);

    auto icon = lib.bitmap("TestIcon");
    EXPECT_EQ(icon->width(), 2);
    EXPECT_EQ(icon->pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(icon->pixel(1, 0), 0x00000000u);
}

TEST(AssetLibrary, ReportsWhatDoesNotResolve) {
    auto& lib = rt::AssetLibrary::instance();
    auto missing = lib.missing({"TestCard", "TestCard:btn.caption_txt", "TestCard:stripe", "TestCard:btn.nope",
                                "NoSuchClip", "TestIcon"});
    EXPECT_EQ(missing, (std::vector<std::string>{"TestCard:btn.nope", "NoSuchClip", "TestIcon"}));
}

TEST(AssetLibrary, ErrorsNameTheFileAndTheSymbol) {
    fs::path root = fs::temp_directory_path() / ("zelko_assets_" + std::to_string(::getpid()));
    fs::create_directories(root / "clips");
    struct Case {
        std::string json;
        std::string expect;
    };
    const std::vector<Case> cases = {
        {R"({"symbols": {"Bad": {"children": [{"name": "x", "shape": [{"rectt": [0,0,1,1]}]}]}}})",
         "symbol Bad, child x: unknown shape key \"rectt\""},
        {R"({"symbols": {"Bad": {"frames": 3, "labels": {"end": 4}}}})", "symbol Bad: label end is outside"},
        {R"({"symbols": {"Bad": {"children": [{"name": "t", "text": {"text": "a", "color": "#12"}}]}}})",
         "symbol Bad, child t: text colour is not a colour"},
        {R"({"symbols": {"Bad": {"children": [{"name": "k", "symbol": "Y", "frames": [1, 1], "keys": [{"frame": 3}]}]}}})",
         "symbol Bad, child k: key frame 3 lies outside"},
        {R"({"symbols": )", "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::ofstream(root / "clips" / "bad.json") << c.json;
        rt::AssetLibrary lib(root);
        try {
            lib.createClip("Bad");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const rt::AssetError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find("bad.json"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
        }
    }
    rt::AssetLibrary empty(root);
    EXPECT_THROW(empty.text("NoTable"), rt::AssetError);
    fs::remove_all(root);
}

TEST(AssetLibrary, ARelativeAssetFolderFromTheEnvironmentIsMadeAbsolute) {
    zelko::testing::ScopedEnv env("ZELKO_ASSETS", "built/assets");
    EXPECT_EQ(rt::defaultAssetRoot(), fs::current_path() / "built/assets");
}

}  // namespace
