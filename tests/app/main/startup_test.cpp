/*
 * Checks what a launch reads, repairs, writes and creates, and what the next launch finds in the
 * same directory. start() is one launch and restart() the next, with a new runtime, new services
 * and an empty flush list. The flush list is filled from the app's trace lines, so it shows the
 * order of the writes as well as their number.
 */
#include <gtest/gtest.h>

#include "app/main/main_fixture.h"
#include "data/state/savedata.h"

namespace zelko::testing {
namespace {

TEST_F(MainTest, FirstLaunchWritesTheSettingsBeforeTheGameStateAndTheRunningTimeAfter) {
    start();
    // pushNg and soundNg come before the game-state model is created, interTimeNum after it.
    EXPECT_EQ(flushes, (std::vector<std::string>{"pushNg", "soundNg", "interTimeNum"}));
    // num() gives -1 for a key that is absent or not a number, so 0 proves that the value was
    // stored.
    EXPECT_EQ(num("pushNg"), 0);
    EXPECT_EQ(num("soundNg"), 0);
    EXPECT_EQ(num("interTimeNum"), 0);
    ASSERT_NE(main->_save, nullptr);
    EXPECT_EQ(Main::getInstance(), main.get());
    EXPECT_EQ(runtime->device().quality, "low");
    EXPECT_FALSE(runtime->device().keepAwake);  // not iOS
    EXPECT_EQ(main->DEFAULT_FPS, 24);
}

TEST_F(MainTest, ServicesAreCreatedInStartUpOrder) {
    start();
    const auto& log = services->log;
    // Only the relative order counts; other log entries, such as the footer's _stop, may stand
    // between these.
    std::vector<std::string> order{"create zengamen",  "create ad fotter 10", "fotter._setDisplayFotter",
                                   "create ad 600_500 60", "create ad 450_375 60", "create ad 300_250 60",
                                   "create adNG",      "video.create",        "create interAdMC",
                                   "create appjisha",  "create tweet"};
    int last = -1;
    for (const auto& c : order) {
        int at = log.indexOf(c);
        EXPECT_GT(at, last) << c;
        last = at;
    }
    EXPECT_EQ(services->ad("fotter").url, "http://127.0.0.1:8931/ad/zelko/zelko_fotter.php?app_id=86&v_no=1.3.0");
    // The 450 wide ad uses the 600_500 page and passes its own width in the query.
    EXPECT_EQ(services->ad("450_375").url,
              "http://127.0.0.1:8931/ad/zelko/zelko_600_500.php?app_id=86&v_no=1.3.0&width=450");
    EXPECT_FALSE(services->interAdMC->navi("_saveDesign")->isPlaying());
    EXPECT_FALSE(services->interAdMC->navi("_fukkiDesign")->isPlaying());
    EXPECT_FALSE(services->interAdMC->view().visible);
    EXPECT_EQ(services->interAdMC->view().parent(), main.get());
    // The other-apps overlay waits on the entry object, off the visible area.
    EXPECT_EQ(services->appjisha->view().parent(), main.get());
    EXPECT_EQ(services->appjisha->view().x, -3000);
}

TEST_F(MainTest, LaterLaunchesReadTheStoredSettings) {
    start();
    main->so->data.set("pushNg", 1);
    main->so->data.set("soundNg", 1);
    main->so->data.set("interTimeNum", 123456.0);
    // Needed because restart() ends the run without its exit event.
    main->so->flush();
    restart();
    EXPECT_EQ(main->pushNg(), 1);
    EXPECT_EQ(main->sound->soundNg, 1);
    EXPECT_EQ(main->interTimeNum, 123456.0);
    EXPECT_EQ(flushes, (std::vector<std::string>{"pushNg", "soundNg"}));  // interTimeNum needs no repair

    // A stored 7 is read as 0, whereas setPushNg() would clamp it to 1. The text in interTimeNum
    // is replaced by 0, and the 0 is written back.
    main->so->data.set("pushNg", 7);
    main->so->data.set("interTimeNum", "abc");
    main->so->flush();
    restart();
    EXPECT_EQ(main->pushNg(), 0);  // 1 only when stored as 1
    EXPECT_EQ(main->interTimeNum, 0);
    EXPECT_EQ(num("interTimeNum"), 0);
}

TEST_F(MainTest, TheOnOffSettingsAreOnOnlyWhenStoredAsOne) {
    start();
    // The odd values catch careless conversions: 1.5 cut to an integer would be 1, 2^32 + 1 would
    // wrap to 1 in 32 bits, and the text would parse as 1.
    struct Case {
        const char* name;
        rt::Value stored;
        int32_t want;
    } cases[] = {{"1", rt::Value(1.0), 1},          {"0", rt::Value(0.0), 0},
                 {"1.5", rt::Value(1.5), 0},        {"2^32 + 1", rt::Value(4294967297.0), 0},
                 {"-1", rt::Value(-1.0), 0},        {"text 1", rt::Value("1"), 0}};
    for (const auto& c : cases) {
        main->so->data.set("pushNg", c.stored);
        main->so->data.set("soundNg", c.stored);
        main->so->flush();
        restart();
        EXPECT_EQ(main->pushNg(), c.want) << c.name;
        EXPECT_EQ(main->sound->soundNg, c.want) << c.name;
    }
}

TEST_F(MainTest, PushOffIsClampedStoredAndFlushed) {
    start();
    // Drops the flushes of the launch, so that the two left at the end are one for each call, the
    // clamped ones included.
    flushes.clear();
    main->setPushNg(5);
    EXPECT_EQ(main->pushNg(), 1);
    main->setPushNg(-2);
    EXPECT_EQ(main->pushNg(), 0);
    EXPECT_EQ(num("pushNg"), 0);
    EXPECT_EQ(flushes.size(), 2u);
}

TEST_F(MainTest, OnIOSTheScreenStaysAwakeWhileRunningAndSoundIsAmbient) {
    runtime->device().manufacturer = "Apple iOS";
    runtime->device().os = "iPhone OS 17";
    start();
    EXPECT_TRUE(runtime->device().keepAwake);
    EXPECT_EQ(runtime->device().audioPlaybackMode, "ambient");
    runtime->sendDeactivate();
    EXPECT_FALSE(runtime->device().keepAwake);
    runtime->device().audioPlaybackMode = "media";  // the system may reset it while away
    // Coming back must restore both settings, since leaving released the screen and the mode was
    // changed meanwhile.
    runtime->sendActivate();
    EXPECT_TRUE(runtime->device().keepAwake);
    EXPECT_EQ(runtime->device().audioPlaybackMode, "ambient");
}

TEST_F(MainTest, QuittingAndRestartingKeepsTheStore) {
    start();
    untilStarted();
    main->so->data.set("gold_test_key", 42);
    // No flush follows the write above: this run ends through the exit event, and the value must
    // still reach the next launch.
    runtime->sendExiting();
    // Read before restart(), which replaces the runtime and its exit state.
    EXPECT_TRUE(runtime->exitRequested());
    EXPECT_EQ(runtime->exitCode(), 0);
    restart();
    EXPECT_EQ(num("gold_test_key"), 42);
    EXPECT_EQ(num("pushFlg"), 1);
}

}  // namespace
}  // namespace zelko::testing
