/*
 * Checks how the head of a scenario prepares a game: a seed, a store file and single store keys. A
 * text is parsed into steps first; takeSetup then removes the setup steps from that list and
 * returns the seed and the store they describe. Store files are read from a folder, here a
 * temporary one that each test fills itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/game_error.h"
#include "platform/scenario/scenario.h"
#include "platform/storage/temp_dir.h"
#include "platform/value/value_json.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    rt::testing::TempDir tmp;
    // Bound to tmp's path, so tmp has to be declared, and so built, before it.
    const fs::path& dir = tmp.path();
    // The temporary stream closes at the end of the statement, so the file is complete when write
    // returns.
    void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
};

TEST(ScenarioSetup, TheHeadSetsTheSeedAndTheStoreKeysInOrder) {
    Folder f;
    // The file gives money as 1500 and the later store-set replaces it with 99999, while days and
    // tutorial_compFlg come through untouched.
    f.write("night.json", R"({"money": 1500, "days": 2, "tutorial_compFlg": 1})");
    auto steps = rt::parseScenario(
        "# a prepared night\n"
        "seed 18446744073709551615\n"
        "store night.json\n"
        "store-set money 99999\n"
        "store-set fieldContains [[{\"classKey\": \"Room\"}], []]\n"
        "store-set jail [null, \"Room\", 1]\n"
        "frames 2\n",
        "s.txt");
    const rt::ScenarioSetup setup = rt::takeSetup(steps, f.dir, "s.txt");
    // The four kinds of head line are gone from steps; only the command to run is left.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].command, "frames");
    // The largest 64-bit unsigned value. It would not survive a trip through a double, so the seed
    // must be read as an integer.
    EXPECT_EQ(setup.seed, 18446744073709551615ull);
    EXPECT_EQ(rt::valueToJson(rt::Value(setup.store)),
              R"({"days":2.0,"fieldContains":[[{"classKey":"Room"}],[]],"jail":[null,"Room",1.0],"money":99999.0,"tutorial_compFlg":1.0})");
    // As the game writes a slot list: the first item never stored.
    EXPECT_TRUE(setup.store.get("jail")->asArray().isHole(0));

    auto none = rt::parseScenario("frames 1\n", "s.txt");
    const rt::ScenarioSetup nothing = rt::takeSetup(none, f.dir, "s.txt");
    // With no setup lines, the seed is absent, not zero.
    EXPECT_FALSE(nothing.seed);
    EXPECT_TRUE(nothing.store.empty());
}

TEST(ScenarioSetup, MistakesNameTheFileAndLine) {
    Folder f;
    f.write("list.json", "[1, 2]");
    struct Case {
        std::string text, expect;
    };
    const Case cases[] = {
        {"frames 1\nseed 3\n", "s.txt:2: seed sets up the game: it must come before every other command"},
        {"seed -1\n", "s.txt:1: seed: \"-1\" is not a seed"},
        {"seed 1e3\n", "s.txt:1: seed: \"1e3\" is not a seed"},
        {"store gone.json\n", "s.txt:1: store: " + (f.dir / "gone.json").string() + " cannot be read"},
        {"store list.json\n", "s.txt:1: store: " + (f.dir / "list.json").string() + " holds no JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            auto steps = rt::parseScenario(c.text, "s.txt");
            rt::takeSetup(steps, f.dir, "s.txt");
            // Reached only when neither call threw. It marks the case as failed and lets the loop
            // go on to the next one.
            ADD_FAILURE() << "accepted";
        } catch (const rt::GameError& e) {
            EXPECT_EQ(std::string(e.what()), c.expect);
        }
    }
    // Parsing accepts the broken JSON, since it stands outside the expectation; takeSetup is what
    // throws.
    auto steps = rt::parseScenario("store-set money {oops\n", "s.txt");
    EXPECT_THROW(rt::takeSetup(steps, f.dir, "s.txt"), rt::GameError);
}

}  // namespace
