/*
 * Builds clips, bitmaps and texts through rt::AssetLibrary and checks the objects made, the names
 * reported as missing and the wording of errors. Some tests read the built assets through the
 * shared instance(). Others write a small folder under the temp directory, with the process id in
 * its name so that parallel runs stay apart, open their own library on it and remove it at the
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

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
    // The pointer is taken once and read again on frames 4 and 10, so the tween has to move this
    // same child and not replace it.
    auto* dot = spin->find("dot");
    spin->gotoAndStop(4);
    EXPECT_DOUBLE_EQ(dot->x, 30);  // tweened: 3/9 of 90
    dot->x = 500;                  // code may move a child; the tween takes it back on the next frame
    spin->gotoAndStop(10);
    EXPECT_DOUBLE_EQ(dot->x, 90);

    auto icon = lib.bitmap("TestIcon");
    EXPECT_EQ(icon->width(), 2);
    // Pixels read as alpha, red, green, blue: the first is opaque red, the second fully
    // transparent.
    EXPECT_EQ(icon->pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(icon->pixel(1, 0), 0x00000000u);
}

TEST(AssetLibrary, ReportsWhatDoesNotResolve) {
    auto& lib = rt::AssetLibrary::instance();
    // A name is either a symbol or a symbol, a colon and a child path. The stripe resolves
    // although the first frame lacks it, so later frames count too. TestIcon is reported because
    // it is a bitmap and not a clip, and the result keeps the order of the request.
    auto missing = lib.missing({"TestCard", "TestCard:btn.caption_txt", "TestCard:stripe", "TestCard:btn.nope",
                                "NoSuchClip", "TestIcon"});
    EXPECT_EQ(missing, (std::vector<std::string>{"TestCard:btn.nope", "NoSuchClip", "TestIcon"}));
}

// Symbols that each hold `ways` of the next, `levels` deep, under "Bad": 1.6 KB for eight ways
// over twelve levels, which would describe 8^12 objects.
std::string fanOut(int ways, int levels) {
    std::string json = R"({"symbols": {)";
    // Level 0 is called Bad and the others L1, L2 and so on. For fanOut(8, 12), Bad and L1 to L11
    // have eight children each.
    for (int l = 0; l < levels; ++l) {
        json += "\"" + (l == 0 ? std::string("Bad") : "L" + std::to_string(l)) + "\": {\"children\": [";
        // The children all name the next level, so the text grows by ways times levels while the
        // objects grow by ways to the power of levels.
        for (int w = 0; w < ways; ++w) json += std::string(w ? "," : "") + R"({"symbol": "L)" + std::to_string(l + 1) + "\"}";
        json += "]},";
    }
    // The last level is an empty symbol, which ends the chain and also gives the comma after the
    // previous entry something to separate.
    return json + "\"L" + std::to_string(levels) + R"(": {}}})";
}

TEST(AssetLibrary, ErrorsNameTheFileAndTheSymbol) {
    fs::path root = fs::temp_directory_path() / ("zelko_assets_" + std::to_string(::getpid()));
    fs::create_directories(root / "clips");
    struct Case {
        std::string json;
        std::string expect;
    };
    // The expected text is only a part of the message. It names the symbol, and the child or label
    // where one is at fault, so that the author of a clip can find the place.
    const std::vector<Case> cases = {
        {R"({"symbols": {"Bad": {"children": [{"name": "x", "shape": [{"rectt": [0,0,1,1]}]}]}}})",
         "symbol Bad, child x: unknown shape key \"rectt\""},
        {R"({"symbols": {"Bad": {"frames": 3, "labels": {"end": 4}}}})", "symbol Bad: label end is outside"},
        // Input flags belong on the instance; on the symbol they would be lost without a word.
        {R"({"symbols": {"Bad": {"mouseEnabled": false}}})", "symbol Bad: unknown key \"mouseEnabled\""},
        {R"({"symbols": {"Bad": {"children": [{"name": "t", "text": {"text": "a", "color": "#12"}}]}}})",
         "symbol Bad, child t: text colour is not a colour"},
        {R"({"symbols": {"Bad": {"children": [{"name": "k", "symbol": "Y", "frames": [1, 1], "keys": [{"frame": 3}]}]}}})",
         "symbol Bad, child k: key frame 3 lies outside"},
        {R"({"symbols": )", "not valid JSON"},
        // Frame numbers are whole numbers in range, never cut from any double.
        {R"({"symbols": {"Bad": {"frames": 1e10}}})", "symbol Bad: frames must be a whole number from 1 to 100000"},
        {R"({"symbols": {"Bad": {"frames": 2.5}}})", "symbol Bad: frames must be a whole number"},
        {R"({"symbols": {"Bad": {"frames": 3, "labels": {"end": -1e300}}}})", "symbol Bad: label end must be a whole number"},
        {R"({"symbols": {"Bad": {"frames": 3, "children": [{"name": "k", "symbol": "Y", "frames": [1, 1e300]}]}}})",
         "symbol Bad, child k: frames must be a whole number"},
        {fanOut(8, 12), "symbol L11 makes more than 100000 display objects"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the library reads it. A new library for each case keeps the previous bad.json from being
        // reused.
        std::ofstream(root / "clips" / "bad.json") << c.json;
        rt::AssetLibrary lib(root);
        try {
            lib.createClip("Bad");
            // Without this line a case that raises no error would pass unnoticed. It records the
            // failure and lets the remaining cases run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const rt::AssetError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find("bad.json"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.expect), std::string::npos) << msg << "\nwanted: " << c.expect;
        }
    }
    // The folder has no texts, so asking for a table throws instead of giving back an empty one.
    rt::AssetLibrary empty(root);
    EXPECT_THROW(empty.text("NoTable"), rt::AssetError);

    // Shapes far beyond the stage are drawn without cutting their sizes into integers.
    std::ofstream(root / "clips" / "bad.json")
        << R"({"symbols": {"Huge": {"children": [{"shape": [{"circle": [0, 0, 1e308]}, {"roundRect": [0, 0, 1, 1, -1e308]}]}]}}})";
    EXPECT_NE(rt::AssetLibrary(root).createClip("Huge"), nullptr);
    fs::remove_all(root);
}

// A program checks its asset folder first, so a wrong one is one line that says what to set.
TEST(AssetLibrary, AFolderWithoutBuiltAssetsIsNamedWithWhatItLacks) {
    fs::path root = fs::temp_directory_path() / ("zelko_asset_folder_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since the first check
    // needs a folder with nothing in it.
    fs::remove_all(root);
    // Gives the message of the check, or an empty string when it passes. The library is made anew
    // on each call, so it sees the folder as it stands at that moment.
    auto error = [&] {
        try {
            rt::AssetLibrary(root).requireBuilt();
        } catch (const rt::AssetError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    // The variable has to be unset here, because the message reads differently when it names the
    // folder, as the block below shows.
    zelko::testing::ScopedEnv unset("ZELKO_ASSETS", nullptr);
    std::string missing = error();
    EXPECT_NE(missing.find(root.string() + " lacks clips/*.json, texts/*.txt, sounds/*.wav"), std::string::npos) << missing;
    EXPECT_NE(missing.find("ZELKO_ASSETS"), std::string::npos) << missing;

    // The clip lies one folder deeper than clips itself and still counts, so after these lines
    // only the sounds are lacking.
    fs::create_directories(root / "clips" / "app");
    std::ofstream(root / "clips" / "app" / "title.json") << "{}";
    fs::create_directories(root / "texts");
    std::ofstream(root / "texts" / "kaihouMasta.txt") << "1";
    {
        zelko::testing::ScopedEnv named("ZELKO_ASSETS", root.c_str());
        std::string partial = error();
        EXPECT_NE(partial.find("ZELKO_ASSETS names " + root.string() + ", which lacks sounds/*.wav"), std::string::npos)
            << partial;
        EXPECT_NE(partial.find("build/assets"), std::string::npos) << partial;

        fs::create_directories(root / "sounds");
        // Four bytes are no complete sound, yet the check passes: it asks whether files are there,
        // not whether they can be read.
        std::ofstream(root / "sounds" / "ClickSound.wav") << "RIFF";
        EXPECT_EQ(error(), "");
    }
    EXPECT_NO_THROW(rt::AssetLibrary::instance().requireBuilt());  // the build's own folder
    fs::remove_all(root);
}

// The object bound is far above what any clip of the game makes.
TEST(AssetLibrary, EveryClipOfTheGameStaysFarBelowTheObjectBound) {
    // Counts the object itself plus everything below it. It is a std::function because a lambda
    // held in auto could not call itself by name.
    std::function<size_t(const rt::DisplayObject&)> count = [&](const rt::DisplayObject& o) {
        size_t n = 1;
        if (auto* c = dynamic_cast<const rt::Container*>(&o)) {
            for (const auto& child : c->children()) n += count(*child);
        }
        return n;
    };
    auto& lib = rt::AssetLibrary::instance();
    size_t most = 0;
    for (const std::string& name : lib.clipNames()) most = std::max(most, count(*lib.createClip(name)));
    // The factor demands a tenfold margin, and the largest count is printed on failure. Clips are
    // counted as created, with the children of the frame they start on.
    EXPECT_LT(most * 10, rt::AssetLibrary::kMaxClipObjects) << most;
}

TEST(AssetLibrary, ARelativeAssetFolderFromTheEnvironmentIsMadeAbsolute) {
    zelko::testing::ScopedEnv env("ZELKO_ASSETS", "built/assets");
    // A relative value is joined to the current directory, so the result keeps its meaning if the
    // program changes directory later.
    EXPECT_EQ(rt::defaultAssetRoot(), fs::current_path() / "built/assets");
}

}  // namespace
