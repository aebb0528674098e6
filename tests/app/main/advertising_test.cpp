/*
 * Tests when advertising may appear and what it does to the running game: the eligibility of an
 * interstitial, the save overlay with its gauge, the transition clip and the suspension of the ad
 * slots. Each test brings the main object to the overlay scene, sets the fake services, then steps
 * frames or the clock and reads the art, the counters and the call log. The log keeps the order of
 * calls, so comparing it whole checks the sequence as well as the calls themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main/main_fixture.h"
#include "app/ui/art_child.h"
#include "data/state/savedata.h"
#include "platform/display/text_field.h"
#include "platform/runtime/runtime.h"

namespace zelko::testing {
namespace {

struct AdvertisingTest : MainTest {
    // Started on the game scene, with the footer's page good when `latch` is set.
    void toGame(bool latch = true) {
        startOnOverlayScene();
        // The footer's complete flag is what opens the review latch; with it false, houchiPopStart
        // opens nothing.
        services->ad("fotter").complete = latch;
    }
    // An interstitial ready and due.
    void videoReady() { services->video.available = services->video.timing = true; }
    rt::Clip& overlay() { return main->interAdMC->view(); }
    template <class T = rt::DisplayObject>
    T& piece(const char* path) { return artChild<T>(overlay(), path); }
    std::string percent() { return piece<rt::TextField>("_gauge.percent_txt").text(); }
    bool closeShown() { return piece("close_btn").visible; }
    // The width of the mask is the fill of the gauge: 0 when empty and 553 when full.
    double fill() { return piece("_gauge._masker").width(); }
    bool heard(const char* effect) const { return main->sound->soundMaster.sm.isRecent(effect); }
    // Usable only after interLoadPlay has returned true; before that interLoadMC is null.
    rt::Clip& transition() { return main->interLoadMC->view(); }
};

// The eligibility of an interstitial: ready, due, then 15 minutes of running time or level 4.
TEST_F(AdvertisingTest, AnInterstitialNeedsReadinessTimingAndFifteenMinutesOrLevelFour) {
    struct Case {
        const char* name;
        bool available, timing;
        int32_t level;
        double runBefore, elapsedMs;
        bool allowed;
        double runAfter;  // the running time kept and stored; -1: not brought up to date
    };
    const Case cases[] = {
        {"no interstitial ready", false, true, 99, 900000, 5000, false, -1},
        {"not due yet", true, false, 99, 900000, 5000, false, -1},
        {"level 3 one millisecond short", true, true, 3, 899999, 0, false, 899999},
        {"level 3 at fifteen minutes", true, true, 3, 900000, 0, true, 900000},
        {"the time since the last update counts", true, true, 3, 895000, 5000, true, 900000},
        {"level 4 from the start", true, true, 4, 0, 0, true, 0},
    };
    toGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->video.available = c.available;
        services->video.timing = c.timing;
        main->_save->setMyLv(c.level);
        main->interTimeNum = c.runBefore;
        // The last update is set to now, so elapsedMs is the only time still to be added: 895000 +
        // 5000 makes exactly the 900000 that are needed.
        main->kidouTime = static_cast<double>(runtime->clock().unixMs());
        // A marker no real running time can have. If it is still there after the check, the stored
        // time was not touched, as expected when no interstitial is ready or due.
        main->so->data.set("interTimeNum", rt::Value(-1.0));
        flushes.clear();
        runtime->advanceMs(c.elapsedMs);
        EXPECT_EQ(main->checkInterConditions(), c.allowed);
        EXPECT_EQ(num("interTimeNum"), c.runAfter);
        if (c.runAfter >= 0) {
            EXPECT_EQ(main->interTimeNum, c.runAfter);
        }
        EXPECT_TRUE(flushes.empty()) << "stored for the next flush, not flushed";
    }
}

// The footer's flag is taken away again after the first success; the answer must then come from
// checkOKFlg, not from the slot.
TEST_F(AdvertisingTest, TheReviewLatchOpensAtTheFootersFirstGoodPageAndStaysOpen) {
    toGame(false);
    EXPECT_FALSE(main->sinsaCheck());
    services->ad("fotter").complete = true;
    EXPECT_TRUE(main->sinsaCheck());
    services->ad("fotter").complete = false;
    EXPECT_TRUE(main->sinsaCheck());
    EXPECT_EQ(main->checkOKFlg, 1);
}

// The scene gets its close call without an open call before it, so the game goes on although no
// overlay was shown.
TEST_F(AdvertisingTest, WithTheLatchClosedTheSaveOverlayOnlyHandsBackToTheScene) {
    toGame(false);
    main->houchiPopStart(3);
    EXPECT_EQ(services->log.calls, std::vector<std::string>{"scene.close_interAd"});
    EXPECT_FALSE(main->interAdMC->isOpen());
    EXPECT_FALSE(main->dummyLoopFlg);
}

// The gauge fills one percent a frame from 0 % on the frame it opens; only at 100 % does the
// close button show, the guide wake and the speech change.
TEST_F(AdvertisingTest, TheSaveGaugeFillsInAHundredFramesBeforeTheCloseButtonShows) {
    toGame();
    main->sound->setMainSound(Main::SOUND_NO_RESULT);
    main->houchiPopStart(3);
    EXPECT_EQ(services->log.calls, (std::vector<std::string>{"scene.open_interAd", "interAdMC._start"}));
    EXPECT_TRUE(main->interAdMC->isOpen());
    EXPECT_EQ(main->sound->mainSoundFlg, 99) << "music and effects silenced";
    EXPECT_FALSE(piece("_design").visible);
    EXPECT_FALSE(piece("_fukkiDesign").visible);
    EXPECT_TRUE(piece("_saveDesign").visible);
    auto& navi = piece<rt::Clip>("_saveDesign._navi");
    EXPECT_EQ(navi.currentLabel(), "sleepFrame");
    EXPECT_FALSE(navi.isPlaying());
    EXPECT_EQ(piece<rt::Clip>("_saveDesign._serifu").currentFrame(), 1);
    EXPECT_EQ(piece<rt::TextField>("_gauge.koumoku_txt").text(), "セーブ中...");
    EXPECT_EQ(percent(), "0%");
    EXPECT_EQ(fill(), 0);
    EXPECT_FALSE(closeShown());

    // Half of the hundred frames fills half of the width, 553 × 0.5 = 276.5.
    runtime->stepFrames(50);
    EXPECT_EQ(percent(), "50%");
    EXPECT_DOUBLE_EQ(fill(), 553 * 0.5);
    // Stops one frame short of full, to show that neither the button nor the sound comes early.
    runtime->stepFrames(49);
    EXPECT_EQ(percent(), "99%");
    EXPECT_FALSE(closeShown());
    EXPECT_FALSE(heard("skipSound"));
    runtime->stepFrames(1);
    EXPECT_EQ(percent(), "100%");
    EXPECT_DOUBLE_EQ(fill(), 553);
    EXPECT_TRUE(closeShown());
    EXPECT_FALSE(piece("_gauge").visible);
    EXPECT_TRUE(heard("skipSound"));
    EXPECT_TRUE(navi.isPlaying());
    EXPECT_EQ(piece<rt::Clip>("_saveDesign._serifu").currentFrame(), 2);
    EXPECT_FALSE(main->dummyLoopFlg);
    // Further frames must not carry the gauge past 100.
    runtime->stepFrames(10);
    EXPECT_EQ(percent(), "100%");
}

// The second call comes after 60 frames with the overlay still open. The sound mode set in between
// must survive it: silencing again would put mainSoundFlg back to 99.
TEST_F(AdvertisingTest, ASecondOpeningRestartsTheGaugeWithoutSilencingTheSoundAgain) {
    toGame();
    main->houchiPopStart(3);
    runtime->stepFrames(60);
    main->sound->setMainSound(Main::SOUND_NO_NIGHT);
    main->houchiPopStart(3);
    EXPECT_EQ(percent(), "0%");
    EXPECT_FALSE(closeShown());
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_NIGHT);
    runtime->stepFrames(100);
    EXPECT_TRUE(closeShown());
}

// The close: the sound comes back, the click is cut at once, the default frame rate, then the
// scene's hand-back.
TEST_F(AdvertisingTest, ClosingTheSaveOverlayLeavesNoMusicAndHandsBackToTheScene) {
    toGame();
    main->sound->setMainSound(Main::SOUND_NO_RESULT);
    main->houchiPopStart(3);
    runtime->stepFrames(100);
    // Moved away from 24 first, so that the return to the default rate can be seen.
    runtime->setFrameRate(12);
    // Drops the calls of the opening, so the comparison below holds only what the close does.
    services->log.clear();
    main->houchiClose();
    EXPECT_EQ(services->log.calls, std::vector<std::string>{"scene.close_interAd"});
    EXPECT_EQ(main->sound->mainSoundFlg, 99);
    EXPECT_FALSE(heard("clickSound")) << "cut by the silence";
    EXPECT_EQ(runtime->frameRate(), 24);
    EXPECT_EQ(main->fps, 24);
}

// The transition with no video coming: in over frames 2 to 10, then held at 11 for 40 frames,
// asking for an interstitial after the first 20, then played on.
TEST_F(AdvertisingTest, TheTransitionHoldsFortyFramesAtElevenAndAsksOnceBetween) {
    toGame();
    videoReady();
    main->_save->setMyLv(4);
    ASSERT_TRUE(main->interLoadPlay());
    ASSERT_NE(main->interLoadMC, nullptr);
    EXPECT_EQ(main->getChildAt(main->numChildren() - 1), &transition()) << "on top";
    EXPECT_EQ(transition().currentFrame(), 2);
    EXPECT_TRUE(main->_isInterAdPlaying);
    int held = 0, askedAt = -1;
    // The limit of 100 keeps the test from hanging if the transition never ends. The held frame is
    // counted before the log is read, so a request made on the 20th held frame gives askedAt 20.
    for (int i = 1; i <= 100 && main->_isInterAdPlaying; ++i) {
        runtime->stepFrames(1);
        if (transition().currentFrame() == 11) ++held;
        if (askedAt < 0 && services->log.has("video.sceneChangeInterDisp")) askedAt = held;
    }
    EXPECT_EQ(held, 40);
    EXPECT_EQ(askedAt, 20);
    EXPECT_EQ(services->log.count("video.sceneChangeInterDisp"), 1);
    EXPECT_FALSE(main->_isInterAdPlaying);
    runtime->stepFrames(1);
    EXPECT_EQ(transition().currentFrame(), 12) << "played on";
}

// The hold needs 20 more counted frames after the request. The 200 frames under the video and the
// 50 under suspension must add none, so it takes 19 and then 1 more to end it.
TEST_F(AdvertisingTest, AVideoHoldsTheTransitionWithoutCountingAndSuspensionStopsIt) {
    toGame();
    videoReady();
    main->_save->setMyLv(4);
    main->interLoadPlay();
    // Brings the transition to the start of its second count: cmStat is 3 and cmCnt still 0.
    runtime->stepFrames(8 + 19);
    ASSERT_EQ(main->cmStat, 3);
    ASSERT_EQ(main->cmCnt, 0);
    services->video.auto_active_ng = 1;  // a video plays
    runtime->stepFrames(200);
    EXPECT_EQ(transition().currentFrame(), 11);
    EXPECT_EQ(main->cmCnt, 0);
    services->video.auto_active_ng = 0;
    main->chudanFlg = 1;
    runtime->stepFrames(50);
    EXPECT_EQ(main->cmCnt, 0) << "nothing counts while suspended";
    main->chudanFlg = 0;
    runtime->stepFrames(19);
    EXPECT_TRUE(main->_isInterAdPlaying);
    runtime->stepFrames(1);
    EXPECT_FALSE(main->_isInterAdPlaying);
}

// The refusal comes before the clip is made, so there is no interLoadMC to clean up and no
// creation in the log.
TEST_F(AdvertisingTest, WithoutEligibilityNoTransitionIsMade) {
    toGame();
    services->video.available = true;
    main->_save->setMyLv(3);
    EXPECT_FALSE(main->interLoadPlay());
    EXPECT_EQ(main->interLoadMC, nullptr);
    EXPECT_FALSE(main->_isInterAdPlaying);
    EXPECT_FALSE(services->log.has("create interLoadMC"));
}

// The bars must stay on top to cover what lies outside the picture, so the transition goes in
// third from the top here, while without bars it is the topmost child.
TEST_F(AdvertisingTest, TheTransitionStandsBelowTheBlackBarsOfATallScreen) {
    // The device is set before toGame, because the bars have to be there by the time the
    // transition is added.
    runtime->device().os = "iPhone OS 16";
    runtime->device().screenWidth = 1125;
    runtime->device().screenHeight = 2436;
    toGame();
    videoReady();
    main->_save->setMyLv(4);
    ASSERT_NE(main->blackBottomMC, nullptr);
    main->interLoadPlay();
    const int n = main->numChildren();
    EXPECT_EQ(main->getChildAt(n - 1), main->blackBottomMC.get());
    EXPECT_EQ(main->getChildAt(n - 2), main->blackTopMC.get());
    EXPECT_EQ(main->getChildAt(n - 3), &transition());
}

// The whole log is compared, so the four slots must be suspended in this order and before the
// other-apps page starts.
TEST_F(AdvertisingTest, TheOtherAppsButtonSuspendsEverySlotBeforeTheOverlayOpens) {
    toGame();
    main->call_appJisha_start();
    EXPECT_EQ(services->log.calls, (std::vector<std::string>{"fotter._chudan", "600_500._chudan", "450_375._chudan",
                                                             "300_250._chudan", "appjisha._start"}));
}

}  // namespace
}  // namespace zelko::testing
