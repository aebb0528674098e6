/*
 * Plays scene switches frame by frame and checks when a new scene is started and what the services
 * see of it. Each test launches the app with start(), and untilStarted() runs frames until the
 * gate has let the scene go. A switch to the game calls gameSceneFactory, so a test sets its own
 * factory before toGame() and keeps a raw pointer to the scene that main then owns. Frame numbers
 * rest on 24 frames a second: a window is healthy from its ninth frame for as long as no more than
 * 500 ms have passed.
 */
#include <gtest/gtest.h>

#include "app/main/main_fixture.h"
#include "platform/display/text_field.h"

namespace zelko::testing {
namespace {

// A game scene that is not ready until told, and counts how often it is asked.
class SlowScene final : public GameSceneBase {
public:
    rt::DisplayObject& view() override { return *view_; }
    // Returning false keeps the gate running and the curtain up; the scene is asked again on the
    // next healthy frame. The frame number is noted before the answer, so refused asks are listed
    // too.
    bool _start() override {
        asks.push_back(rt::Runtime::current().frameCount());
        return ready;
    }
    void _remove() override { ++removed; }
    bool ready = false;
    std::vector<int64_t> asks;
    int removed = 0;

private:
    std::shared_ptr<rt::Clip> view_ = std::make_shared<rt::Clip>();
};

// A scene with two numbered steps.
class SteppedScene final : public GameSceneBase {
public:
    rt::DisplayObject& view() override { return *view_; }
    bool _start() override { return true; }
    void _remove() override {}
    // False means that there is no such step, which ends the numbered steps and leaves only
    // _start(). Steps count from 1, so 1 and 2 are logged and 3 is refused.
    bool _init(int32_t step) override {
        if (step > 2) return false;
        steps.push_back(step);
        return true;
    }
    std::vector<int32_t> steps;

private:
    std::shared_ptr<rt::Clip> view_ = std::make_shared<rt::Clip>();
};

TEST_F(MainTest, TheTitleStartsOnTheNinthFrameBehindTheCurtain) {
    start();
    EXPECT_TRUE(main->loading->visible);
    EXPECT_EQ(main->loading->x, -100);
    EXPECT_EQ(main->sound->mainSoundFlg, 98);
    EXPECT_FALSE(services->ad("fotter").started);
    EXPECT_EQ(services->log.count("fotter._stop"), 1);
    // The gate needs 70 percent of half the frame rate, 24 * 0.5 * 0.7 = 8.4 frames, so eight are
    // too few and the ninth is enough.
    runtime->stepFrames(8);
    EXPECT_TRUE(main->gateRunning());
    EXPECT_TRUE(main->loading->visible);
    // The curtain's dimming clip acted on its first frame: stopped, taps pass through it.
    auto* dim = main->loading->findAs<rt::Clip>("dim");
    ASSERT_NE(dim, nullptr);
    EXPECT_FALSE(dim->isPlaying());
    EXPECT_FALSE(dim->mouseEnabled);
    runtime->stepFrames(1);
    EXPECT_FALSE(main->gateRunning());
    EXPECT_FALSE(main->loading->visible);
    // The curtain is also moved out of the 640 point wide area, not just hidden.
    EXPECT_EQ(main->loading->x, 3000);
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_TITLE);
    EXPECT_EQ(main->INIT_STEP, 0);
}

TEST_F(MainTest, TheFirstTitleRegistersForPushOnIOSAndSendsTheInstallPing) {
    // The device is described before start(), because the launch reads it.
    runtime->device().manufacturer = "Apple iOS";
    runtime->device().os = "iPhone OS 17";
    start();
    untilStarted();
    EXPECT_EQ(services->pushCreated, 1);
    EXPECT_EQ(services->log.count("push._regist"), 1);
    EXPECT_EQ(num("pushFlg"), 1);
    EXPECT_EQ(num("pushNg"), 0);
    EXPECT_EQ(services->log.count("zengamen._start"), 0);
    EXPECT_EQ(services->log.count("db._install 1"), 1);
    EXPECT_EQ(services->db.domain, settings.domain);
    EXPECT_EQ(services->db.appName, "zelko");
    EXPECT_GE(main->infoDialogFlg, 2);
}

// pushFlg becomes 1 although no push service was created, so the flag alone does not prove a
// registration.
TEST_F(MainTest, OnOtherSystemsTheFirstTitleRegistersNothingButStillMarksPush) {
    start();
    untilStarted();
    EXPECT_EQ(services->pushCreated, 0);
    EXPECT_EQ(num("pushFlg"), 1);
    EXPECT_EQ(services->log.count("db._install 2"), 1);
}

TEST_F(MainTest, LaterTitlesShowTheFullScreenAdAndRepeatAFailedInstallPing) {
    start();
    untilStarted();
    // restart() makes new fake services with an empty log, so the counts below belong to this
    // launch alone.
    restart();
    untilStarted();
    EXPECT_EQ(services->log.count("zengamen._start"), 1);
    EXPECT_EQ(services->log.count("db._install 2"), 1);  // install still 0
    main->so->data.set("install", 1);
    // restart() ends the run without an exit event, so the test flushes the value itself for the
    // next launch to find.
    main->so->flush();
    restart();
    untilStarted();
    EXPECT_EQ(services->log.count("db._install 2"), 0);
    EXPECT_EQ(services->log.count("zengamen._start"), 1);
}

TEST_F(MainTest, ToGameShowsTheGameSceneBehindTheGateAndClosesTheFullScreenAd) {
    start();
    untilStarted();
    restart();
    untilStarted();
    // The first title does not open this ad, hence the second launch; without an open ad the
    // closing below would prove nothing.
    ASSERT_EQ(services->zengamen->s.page.startFlg, 1);
    main->toGame();
    EXPECT_EQ(main->titleScene, nullptr);
    ASSERT_NE(main->gameScene, nullptr);
    EXPECT_EQ(services->log.count("zengamen.page._stop"), 1);
    EXPECT_EQ(services->zengamen->view().x, -3000);
    EXPECT_EQ(services->log.count("movie._get_movie_url 86"), 1);
    untilStarted();
    ASSERT_NE(dynamic_cast<BlankGameScene*>(main->gameScene.get()), nullptr);
    EXPECT_TRUE(runtime->visible("main.game"));
    EXPECT_FALSE(runtime->visible("main.loading"));
    // A held movie address is not asked for again.
    services->movie->url = "http://127.0.0.1/movie.mp4";
    main->toGame();
    EXPECT_EQ(services->log.count("movie._get_movie_url 86"), 1);
}

TEST_F(MainTest, EverySceneStartMarksTheVideoManagersInterCheck) {
    start();
    EXPECT_EQ(services->video.inter_check_flg, 0);
    untilStarted();
    EXPECT_EQ(services->video.inter_check_flg, 1);
    // Cleared by hand, so that a 1 further down can come only from the game scene's start and not
    // from the title's.
    services->video.inter_check_flg = 0;
    main->toGame();
    EXPECT_EQ(services->video.inter_check_flg, 0);
    untilStarted();
    EXPECT_EQ(services->video.inter_check_flg, 1);
}

TEST_F(MainTest, TappingTheTitleArtAfterTheOpeningGoesToTheGame) {
    start();
    untilStarted();
    auto* movie = main->titleScene->movie;
    // The opening stops at its pauses and waits for a tap, so the loop taps whenever it stands
    // still. The limit of 400 frames makes a stuck opening fail the test instead of hanging it.
    for (int i = 0; i < 400 && movie->visible; ++i) {
        runtime->stepFrames(1);
        if (!movie->isPlaying() && movie->visible) runtime->tap("main.title.openning");
    }
    ASSERT_FALSE(movie->visible);
    EXPECT_TRUE(runtime->visible("main.title.tap_start"));
    ASSERT_TRUE(runtime->tap("main.title.titleMovie"));
    EXPECT_NE(main->gameScene, nullptr);
}

TEST_F(MainTest, AGameSceneNotReadyIsAskedOnTheHealthyFramesOfEachWindow) {
    start();
    untilStarted();
    SlowScene* scene = nullptr;
    main->gameSceneFactory = [&](Main&) {
        auto s = std::make_unique<SlowScene>();
        scene = s.get();
        return s;
    };
    // The launch sets the quality to low, so it is raised here, after start(), to make any
    // lowering visible.
    runtime->device().quality = "high";
    main->toGame();
    int64_t first = runtime->frameCount();
    // Five windows of 13 frames end at frame 65, and the 7 frames left over are too few for a
    // verdict in the sixth. The last verdict is therefore a slow one, which is why the retry count
    // below is 1 and not 0.
    runtime->advanceMs(3000);  // 72 frames
    ASSERT_FALSE(scene->asks.empty());
    EXPECT_EQ(scene->asks.front(), first + 9);
    // Frames 9 to 12 of each window of 13 are asked.
    for (int k = 0; k < 4; ++k)
        for (int f = 9; f <= 12; ++f)
            EXPECT_EQ(std::count(scene->asks.begin(), scene->asks.end(), first + 13 * k + f), 1) << k << " " << f;
    // Frame 12 comes 500 ms after the switch and is still in time; frame 13 comes at about 541 ms,
    // so it closes the window without asking the scene.
    EXPECT_EQ(std::count(scene->asks.begin(), scene->asks.end(), first + 13), 0);
    // Each expired window counts as slow, but the healthy frames before it reset the count, so
    // a scene that is merely not ready never lowers the quality.
    EXPECT_EQ(main->gate.fpsRetryCnt, 1);
    EXPECT_EQ(runtime->device().quality, "high");
    EXPECT_TRUE(main->loading->visible);
    scene->ready = true;
    size_t asked = scene->asks.size();
    // 600 ms are 14 frames, 73 to 86. The sixth window opened at frame 65, so its first healthy
    // frame is 74, where the scene starts.
    runtime->advanceMs(600);
    EXPECT_FALSE(main->gateRunning());
    EXPECT_FALSE(main->loading->visible);
    EXPECT_EQ(scene->asks.size(), asked + 1);  // started at the first check after it was ready
}

TEST_F(MainTest, NumberedStepsRunInHealthyWindowsBeforeTheStart) {
    start();
    untilStarted();
    SteppedScene* scene = nullptr;
    main->gameSceneFactory = [&](Main&) {
        auto s = std::make_unique<SteppedScene>();
        scene = s.get();
        return s;
    };
    main->toGame();
    // Each step uses up a healthy window of nine frames: step 1 runs on frame 9 and step 2 on
    // frame 18. By frame 27 step 3 has been refused and the scene has started.
    runtime->stepFrames(9);
    EXPECT_EQ(scene->steps, std::vector<int32_t>{1});
    EXPECT_TRUE(main->gateRunning());
    runtime->stepFrames(9);
    EXPECT_EQ(scene->steps, (std::vector<int32_t>{1, 2}));
    runtime->stepFrames(9);
    EXPECT_FALSE(main->gateRunning());
    EXPECT_EQ(main->INIT_STEP, 0);
}

TEST_F(MainTest, TheGateWaitsWhileTheInterstitialTransitionRuns) {
    start();
    main->_isInterAdPlaying = true;
    // 30 frames are more than three times what a start needs, yet none of them is counted while
    // the flag is set.
    runtime->stepFrames(30);
    EXPECT_TRUE(main->gateRunning());
    EXPECT_EQ(main->gate.fpsCnt, 0);
    main->_isInterAdPlaying = false;
    // The window opens afresh at the present time, so the 1250 ms spent waiting cannot count
    // against the 500 ms limit.
    main->gate.startWindow(runtime->clock().monotonicMs());
    runtime->stepFrames(9);
    EXPECT_FALSE(main->gateRunning());
}

TEST_F(MainTest, ASwitchDuringLoadingReplacesTheSceneAndKeepsOneGate) {
    start();
    runtime->stepFrames(4);
    SlowScene* scene = nullptr;
    main->gameSceneFactory = [&](Main&) {
        auto s = std::make_unique<SlowScene>();
        scene = s.get();
        scene->ready = true;
        return s;
    };
    main->toGame();
    EXPECT_EQ(main->titleScene, nullptr);
    // The switch begins a new count. Had the four frames of the title's window carried over, the
    // scene would have been asked on the fifth frame here; a second gate would show as an extra
    // ask.
    runtime->stepFrames(8);
    EXPECT_TRUE(scene->asks.empty());
    runtime->stepFrames(1);
    EXPECT_EQ(scene->asks.size(), 1u);
    EXPECT_FALSE(main->gateRunning());
}

}  // namespace
}  // namespace zelko::testing

namespace zelko::testing {
namespace {

TEST_F(MainTest, SixSlowWindowsInARowSetLowQuality) {
    start();
    // Set after start(), which itself sets low.
    runtime->device().quality = "high";
    // Frames 100 ms apart: nine of them take 800 ms.
    auto slowFrame = [&] {
        // The clock moves before the frame runs, so the gate already sees the later time in that
        // frame.
        runtime->virtualClock().advance(100);
        runtime->runFrame();
    };
    // Five windows of nine frames, each past 500 ms at its ninth frame, bring the count to one
    // short of the limit.
    for (int i = 0; i < 9 * 5; ++i) slowFrame();
    EXPECT_EQ(main->gate.fpsRetryCnt, 5);
    EXPECT_EQ(runtime->device().quality, "high");
    EXPECT_TRUE(main->gateRunning());
    // The sixth slow window lowers the quality and sets the count back to 0, but the scene still
    // waits for a healthy window.
    for (int i = 0; i < 9; ++i) slowFrame();
    EXPECT_EQ(runtime->device().quality, "low");
    EXPECT_EQ(main->gate.fpsRetryCnt, 0);
    runtime->stepFrames(9);  // frames at the proper rate start the title
    EXPECT_FALSE(main->gateRunning());
}

}  // namespace
}  // namespace zelko::testing
