/*
 * Tests how the game leaves and returns to the foreground: suspension, resumption, the long
 * absence that leads back to the title, and the activation held back by a video. The runtime's
 * activate and deactivate events, or direct calls of _chudan and _active, drive the main object,
 * while a virtual clock supplies the time away. Results are read from the saved values, the
 * recorded flushes, the service log and the counters of a recording scene. chudanFlg tells
 * throughout whether the game is suspended.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/main/main_fixture.h"
#include "platform/runtime/input.h"

namespace zelko::testing {
namespace {

// The game scene of these tests: it records the hooks and can say it is busy.
class HookScene final : public GameSceneBase {
public:
    rt::DisplayObject& view() override { return *view_; }
    bool _start() override { return true; }
    void _remove() override {}
    void onActivate() override { ++activations; }
    void onDeactive() override { ++deactivations; }
    bool isBusy() const override { return busy; }
    bool dailyTweenning() const override { return tweening; }
    int activations = 0, deactivations = 0;
    bool busy = false, tweening = false;

private:
    std::shared_ptr<rt::Clip> view_ = std::make_shared<rt::Clip>();
};

struct LifecycleTest : MainTest {
    // Points into the scene that the main object owns, so it is valid only while that scene lives;
    // after a return to the title it must not be used.
    HookScene* scene = nullptr;
    void toGame() {
        main->gameSceneFactory = [this](Main&) {
            auto s = std::make_unique<HookScene>();
            // The address is taken before ownership passes to the main object.
            scene = s.get();
            return s;
        };
        main->toGame();
        untilStarted();
    }
    // A release built by hand and not sent through the input, so one press can be judged against
    // several release points.
    rt::TouchEvent at(double x, double y) { return rt::TouchEvent(rt::kRelease, true, 0, {x, y}); }
};

// Both limits are inclusive. The offset (18, 24) is √(324 + 576) = 30 points and passes, 31 fails;
// 500 ms passes, 501 fails.
TEST_F(LifecycleTest, ATapIsWithinThirtyPointsAndFiveHundredMilliseconds) {
    start();
    untilStarted();
    runtime->pressAt({100, 100});
    EXPECT_EQ(main->_downX, 100);
    EXPECT_TRUE(main->isTap(at(118, 124)));  // 30 points exactly
    EXPECT_FALSE(main->isTap(at(100, 131)));
    runtime->advanceMs(500);
    EXPECT_TRUE(main->isTap(at(100, 100)));
    runtime->advanceMs(1);
    EXPECT_FALSE(main->isTap(at(100, 100)));
}

TEST_F(LifecycleTest, PlayTimeTicksEveryTwentyFiveFramesAndIsAddedAtSuspension) {
    start();
    // Starts the frame count afresh, so that 24 frames are exactly one short of a tick whatever
    // the start has used up.
    main->frmCnt = 0;
    runtime->stepFrames(24);
    EXPECT_EQ(main->timerCnt, 0);
    runtime->stepFrames(1);
    EXPECT_EQ(main->timerCnt, 1);
    runtime->stepFrames(50);
    EXPECT_EQ(main->timerCnt, 3);
    // Suspension moves the ticks into the saved total and empties the counter, so they cannot be
    // added twice.
    runtime->sendDeactivate();
    EXPECT_EQ(num("play_jikan"), 3);
    EXPECT_EQ(main->timerCnt, 0);
}

TEST_F(LifecycleTest, SuspensionStopsFramesStampsTheTimeAndFlushes) {
    start();
    untilStarted();
    toGame();
    flushes.clear();
    // Tints the picture first, so that the return to the neutral values 1 and 0 shows.
    main->colorTransform.setColor(0xFF0000);
    runtime->sendDeactivate();
    EXPECT_EQ(main->chudanFlg, 1);
    EXPECT_EQ(runtime->frameRate(), 0);
    EXPECT_EQ(num("lastAppData"), static_cast<double>(runtime->clock().unixMs() / 1000));
    EXPECT_EQ(main->colorTransform.redMultiplier, 1);
    EXPECT_EQ(main->colorTransform.redOffset, 0);
    EXPECT_EQ(scene->deactivations, 1);
    EXPECT_EQ(flushes, std::vector<std::string>{"suspension"});
    for (const char* slot : {"fotter", "600_500", "450_375", "300_250"}) EXPECT_TRUE(services->ad(slot).suspended) << slot;
    // While suspended the secondary copy was written (the store's own handler ran first).
    EXPECT_EQ(main->so->LAST_WRITE_NO, 2);
}

// The second event finds the game already suspended and must change nothing: the total stays 4 and
// not 13, and the stamp still marks the first departure, from which the absence is measured.
TEST_F(LifecycleTest, ADoubleDeactivateAddsPlayTimeAndStampsTheTimeOnce) {
    start();
    main->timerCnt = 4;
    runtime->sendDeactivate();
    double stamped = num("lastAppData");
    flushes.clear();
    main->timerCnt = 9;
    runtime->advanceMs(60000);
    runtime->sendDeactivate();
    EXPECT_EQ(num("lastAppData"), stamped);
    EXPECT_EQ(num("play_jikan"), 4);
    EXPECT_TRUE(flushes.empty());
}

TEST_F(LifecycleTest, AShortAbsenceResumesTheSceneWhereItWas) {
    start();
    untilStarted();
    toGame();
    HookScene* before = scene;
    runtime->sendDeactivate();
    // One second below the 900 that lead back to the title.
    away(899);
    runtime->sendActivate();
    EXPECT_EQ(main->chudanFlg, 0);
    EXPECT_EQ(runtime->frameRate(), 24);
    EXPECT_EQ(main->gameScene.get(), before);
    EXPECT_EQ(scene->activations, 1);
    for (const char* slot : {"fotter", "600_500", "450_375", "300_250"}) EXPECT_FALSE(services->ad(slot).suspended) << slot;
}

// The game itself resumes, with chudanFlg back at 0; only the ad slots wait, so that none appears
// over a busy scene.
TEST_F(LifecycleTest, ABusySceneKeepsItsAdSlotsSuspended) {
    start();
    untilStarted();
    toGame();
    scene->busy = true;
    runtime->sendDeactivate();
    runtime->sendActivate();
    EXPECT_EQ(main->chudanFlg, 0);
    EXPECT_TRUE(services->ad("fotter").suspended);
}

TEST_F(LifecycleTest, AResumedGameLeavesItsAdSlotsSuspendedWhileSomethingCoversIt) {
    struct Case {
        // The functions run after toGame has made a new scene. They read the scene member at that
        // moment, so each case acts on its own scene and not on the one before.
        const char* name;
        std::function<void()> cover;
    } cases[] = {
        {"the daily plan moves", [this] { scene->tweening = true; }},
        {"the curtain is up", [this] { main->toLoading(); }},
        {"the full-screen ad shows", [this] { services->zengamen->_start(); }},
        {"the other-apps page shows", [this] { services->appjisha->_start(); }},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh game, since a cover left from the last one would keep the slots
        // suspended by itself.
        restart();
        untilStarted();
        toGame();
        c.cover();
        runtime->sendDeactivate();
        runtime->sendActivate();
        EXPECT_EQ(main->chudanFlg, 0) << c.name;
        EXPECT_EQ(scene->activations, 1) << c.name;
        EXPECT_TRUE(services->ad("fotter").suspended) << c.name;
        EXPECT_EQ(services->log.count("fotter._onActive"), 0) << c.name;
    }
    // On the title the slots are left as they are.
    restart();
    untilStarted();
    runtime->sendDeactivate();
    runtime->sendActivate();
    EXPECT_EQ(services->log.count("fotter._onActive"), 0);
}

TEST_F(LifecycleTest, NineHundredSecondsAwayGoesBackToTheTitle) {
    start();
    untilStarted();
    toGame();
    main->infoDialogFlg = 3;
    // Any value but 0 will do: it makes the reset on the return visible.
    services->video.inter_disp_cnt_now = 5;
    runtime->sendDeactivate();
    away(900);
    runtime->sendActivate();
    EXPECT_EQ(main->gameScene, nullptr);
    ASSERT_NE(main->titleScene, nullptr);
    // The return does not land on a ready title: the gate runs first, and the title's start is
    // checked only after it.
    EXPECT_TRUE(main->gateRunning());
    EXPECT_EQ(services->video.last_inter_sec, runtime->clock().unixMs() / 1000);
    EXPECT_EQ(services->video.inter_disp_cnt_now, 0);
    // The title starts afresh and shows the full-screen ad (not the first run any more).
    untilStarted();
    EXPECT_EQ(services->log.count("zengamen._start"), 1);
    EXPECT_EQ(main->titleScene->movie->currentFrame(), 1);
    EXPECT_EQ(main->sound->soundMaster.sm.nowBGM(), "titleSound");
}

TEST_F(LifecycleTest, TheLongAbsenceClosesAnOpenSaveOverlaySilently) {
    start();
    untilStarted();
    toGame();
    // Needed for the review latch; without it houchiPopStart would open no overlay to close.
    services->ad("fotter").complete = true;
    main->houchiPopStart(3);
    ASSERT_TRUE(services->interAdMC->isOpen());
    runtime->sendDeactivate();
    away(1000);
    runtime->sendActivate();
    EXPECT_FALSE(services->interAdMC->isOpen());
    // The scene is going away too, so the overlay is closed by its silent way.
    EXPECT_EQ(services->log.count("interAdMC.closeSilently"), 1);
    EXPECT_FALSE(main->dummyLoopFlg) << "the gauge stops with it";
    EXPECT_NE(main->titleScene, nullptr);
}

TEST_F(LifecycleTest, AClockSetBackCountsAsAShortAbsenceAndNoStampNeverReturns) {
    start();
    untilStarted();
    toGame();
    runtime->sendDeactivate();
    // Sets the clock back 5000 seconds, so the time away comes out negative; that is below 900 and
    // the scene stays.
    runtime->virtualClock().shiftUnix(-5000 * 1000);
    runtime->sendActivate();
    EXPECT_NE(main->gameScene, nullptr);

    main->so->data.erase("lastAppData");
    main->_chudan();
    // Erases the stamp that _chudan has just written. With nothing to measure from, even 5000
    // seconds away must not lead to the title.
    main->so->data.erase("lastAppData");
    away(5000);
    main->_active();
    EXPECT_NE(main->gameScene, nullptr);
}

TEST_F(LifecycleTest, AnActivationDuringAVideoWaitsForItsEnd) {
    start();
    untilStarted();
    toGame();
    // While this is 1 a video is playing, and an activation is remembered instead of carried out.
    services->video.auto_active_ng = 1;
    main->_chudan();  // the mediator suspends the game for the video
    runtime->sendDeactivate();
    runtime->sendActivate();  // the user comes back while the video still plays
    EXPECT_EQ(main->chudanFlg, 1);
    EXPECT_EQ(runtime->frameRate(), 0);
    // The frame rate is 0 here, so the wait is driven by passing time and not by frames.
    runtime->advanceMs(2000);
    EXPECT_EQ(main->chudanFlg, 1);
    // The video ends without the mediator resuming (the user had left from the ad).
    services->video.auto_active_ng = 0;
    runtime->advanceMs(300);
    EXPECT_EQ(main->chudanFlg, 0);
    EXPECT_EQ(runtime->frameRate(), 24);
    EXPECT_EQ(scene->activations, 1);
}

// Were the activation still remembered, the end of the video would start the game while it is in
// the background. Only the new activation may resume it, and just once.
TEST_F(LifecycleTest, LeavingAgainDuringTheVideoDropsTheRememberedActivation) {
    start();
    untilStarted();
    toGame();
    services->video.auto_active_ng = 1;
    main->_chudan();
    runtime->sendActivate();    // remembered for the video's end
    runtime->sendDeactivate();  // the user leaves again before it ends
    services->video.auto_active_ng = 0;  // it ends in the background, the mediator resuming nothing
    runtime->advanceMs(1000);
    EXPECT_EQ(main->chudanFlg, 1);
    EXPECT_EQ(runtime->frameRate(), 0);
    EXPECT_EQ(scene->activations, 0);
    runtime->sendActivate();  // back in front
    EXPECT_EQ(main->chudanFlg, 0);
    EXPECT_EQ(scene->activations, 1);
}

TEST_F(LifecycleTest, AVideoEndingNormallyResumesOnce) {
    start();
    untilStarted();
    toGame();
    services->video.auto_active_ng = 1;
    main->_chudan();
    runtime->sendActivate();
    services->video.auto_active_ng = 0;
    // Resumes directly and must use up the remembered activation as well; otherwise the wait would
    // resume the scene a second time within the next second.
    main->_active();  // the mediator at the video's end
    EXPECT_EQ(main->chudanFlg, 0);
    runtime->advanceMs(1000);
    EXPECT_EQ(scene->activations, 1);
}

// The first review sets both flags and flushes. The second opens the page again but stores nothing
// new. The next activation takes back reviewBonusFlg, with no suspension needed in between.
TEST_F(LifecycleTest, TheReviewPageAndItsBonusLatch) {
    start();
    untilStarted();
    runtime->sendActivate();  // no suspension: only the latch is looked at
    EXPECT_EQ(main->chudanFlg, 0);
    flushes.clear();
    main->_review();
    EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1:8931/api_v1/review.php?app_id=86"});
    EXPECT_EQ(num("reviewFlg"), 1);
    EXPECT_EQ(num("reviewBonusFlg"), 1);
    EXPECT_EQ(flushes, std::vector<std::string>{"reviewFlg"});
    main->_review();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(flushes.size(), 1u);
    runtime->sendActivate();
    EXPECT_EQ(num("reviewBonusFlg"), 0);
    EXPECT_EQ(flushes.size(), 1u);  // the reset waits for the next flush
}

// The ticks not yet saved are added to the stored total, 10 + 2 = 12, and this happens before the
// flush, so that they are kept.
TEST_F(LifecycleTest, ExitAddsThePlayTimeFlushesAndEnds) {
    start();
    main->so->data.set("play_jikan", 10);
    main->timerCnt = 2;
    flushes.clear();
    runtime->sendExiting();
    EXPECT_EQ(num("play_jikan"), 12);
    EXPECT_EQ(flushes, std::vector<std::string>{"exit"});
    EXPECT_TRUE(runtime->exitRequested());
}

}  // namespace
}  // namespace zelko::testing

namespace zelko::testing {
namespace {

// After 2038 a Unix time in seconds no longer fits 32 bits; the absence is still measured.
TEST_F(LifecycleTest, AbsencesAreMeasuredAfter2038) {
    // The first factor is 64 bits wide so that the whole product is: 15 years come to
    // 473,040,000,000 ms, far beyond 32 bits. The shift precedes the start, so that every stamp is
    // taken after 2038.
    runtime->virtualClock().shiftUnix(int64_t{15} * 365 * 24 * 3600 * 1000);  // 2041
    // Makes sure the clock really is past the 32-bit limit; below it the test would prove nothing.
    ASSERT_GT(runtime->clock().unixMs() / 1000, int64_t{2147483647});
    start();
    untilStarted();
    toGame();
    runtime->sendDeactivate();
    EXPECT_EQ(num("lastAppData"), static_cast<double>(runtime->clock().unixMs() / 1000));
    // Both sides of the limit are tried: 10 seconds keep the scene and 900 end it, so the
    // difference of two large stamps still comes out right.
    away(10);
    runtime->sendActivate();
    EXPECT_NE(main->gameScene, nullptr);
    runtime->sendDeactivate();
    away(900);
    runtime->sendActivate();
    EXPECT_EQ(main->gameScene, nullptr);
}

}  // namespace
}  // namespace zelko::testing
