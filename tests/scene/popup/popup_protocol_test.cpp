#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/game_error.h"
#include "platform/base/trace.h"
#include "platform/runtime/headless_runtime.h"
#include "scene/popup/scene_stand_in.h"

namespace {

using zelko::PopupKind;
using zelko::testing::FakeFooter;
using zelko::testing::FakePopup;
using zelko::testing::Log;
using zelko::testing::SceneStandIn;

// The scene stand-in by day with its clock running, and the game screen's popups. The menu,
// the status dialog, the result, the level-up and mission-complete dialogs, the speech bubble
// and the footer are the holder's observers, as in the game.
struct Rig {
    rt::HeadlessRuntime runtime;
    // Must stay ahead of the scene, the popups and the footer: they keep references to it, and
    // members are built in the order they are declared.
    Log log;
    std::shared_ptr<SceneStandIn> scene = std::make_shared<SceneStandIn>(log);
    FakePopup menu{"menu", PopupKind::Menu, log};
    FakePopup status{"status", PopupKind::Status, log};
    FakePopup result{"result", PopupKind::Result, log};
    FakePopup levelup{"levelup", PopupKind::Levelup, log};
    FakePopup complete{"complete", PopupKind::MissionComplete, log};
    FakePopup talky{"talky", PopupKind::Talky, log};
    FakePopup list{"list", PopupKind::MissionList, log};
    FakePopup setting{"setting", PopupKind::Setting, log};
    FakePopup manual{"manual", PopupKind::Manual, log};
    FakeFooter footer{log};

    Rig() {
        scene->clock = std::make_shared<zelko::TimeKeeper>(*scene);
        scene->clock->day_start();
        // The scene observes its own pause; its updatePause writes the pause:on and pause:off
        // words into the main log.
        scene->addPauseObserver(*scene);
        // Every popup needs its holder before it can end, because FakePopup::finalize calls
        // threadEnd through it.
        for (FakePopup* p : {&menu, &status, &result, &levelup, &complete, &talky, &list, &setting, &manual})
            p->myCapture(scene.get());
        // The list, the setting and the manual dialogs are left out, so they get no word of a
        // front change as observers. The holder has to shut those down itself, as the mission list
        // scenario shows.
        for (FakePopup* p : {&menu, &status, &result, &levelup, &complete, &talky}) scene->addObserver(*p);
        result.name = "result_pop";
    }
    zelko::IThreadObject* front() const { return scene->myThread(); }
    // One display frame of the scene: its clock tick, then the arrival wait and the deferred
    // dialogs.
    void frame() {
        // The clock moves before the two waiting steps, so a bubble or dialog that comes up in
        // this call appears after the tick.
        scene->clock->main_loop(rt::Event(rt::kEnterFrame));
        runtime.stepFrames(1);
        scene->arriveWaitLoop();
        scene->stepDeferred();
    }
};

// The plan screen: its shutdown (the cancel) hands back.
struct HandsBackOnShutdown : FakePopup {
    using FakePopup::FakePopup;
    // Calling finalize here re-enters the holder through threadEnd while its threadCancel is still
    // running.
    void shutdown() override {
        log("cancel:" + tag);
        finalize();
    }
};

// `play` drives a fresh rig and makes its own checks on the way; `log` is what the main log must
// hold at the end, word for word.
struct Scenario {
    const char* name;
    std::function<void(Rig&)> play;
    const char* log;
};

const std::vector<Scenario> kScenarios = {
    {"a popup requested during the build smoke is not shown",
     [](Rig& r) {
         r.scene->smoking = true;
         r.scene->setMyThread(&r.status);
         EXPECT_EQ(r.front(), nullptr);
         // The refused request has to stop before any of the front-change chores, such as the
         // button frames.
         EXPECT_EQ(r.scene->decor.take(), "");  // nothing else changes either
         r.scene->smoking = false;
         r.scene->setMyThread(&r.status);
         EXPECT_EQ(r.front(), &r.status);
     },
     "run:status"},

    {"the status dialog and the menu asked again while in front run again",
     [](Rig& r) {
         r.scene->addObserver(r.footer);
         r.scene->setMyThread(&r.status);
         // The footer's "refresh" shows when observers are told: it comes before the first
         // run:status and not before the second.
         r.scene->setMyThread(&r.status);  // new content, observers not told
         r.scene->setMyThread(&r.menu);
         // The "glossy" word before the second run:menu is this call; the third run:menu has none
         // because of the build mode.
         r.scene->setMyThread(&r.menu);  // highlights removed, run again
         r.scene->menuBuildMode = true;
         r.scene->setMyThread(&r.menu);  // in room-building mode the highlights stay
     },
     "refresh run:status run:status shut:status refresh run:menu glossy run:menu run:menu"},

    {"a level-up queued behind the result comes next, and the mission check waits for it",
     [](Rig& r) {
         // The result is queued and not shown yet. The scene already counts as busy, which is why
         // the menu asked for below leaves no word in the log.
         r.scene->placeResult(r.result);
         EXPECT_TRUE(r.scene->isBusy());
         r.scene->placeLevelup(r.levelup);  // the queue is not empty: appended
         r.scene->setMyThread(&r.menu);     // busy: refused
         EXPECT_EQ(r.scene->threadYoyakuArray().size(), 2u);
         // Clearing the front is what lets the queue move: the first entry, the result, comes up
         // in this same call.
         r.scene->setMyThread(nullptr);  // the day-end clip's end
         EXPECT_EQ(r.front(), &r.result);
         r.scene->decor.take();
         // Ending the result takes the level-up from the queue at once, so no "check" stands
         // between fin:result and run:levelup. The check comes when the queue has run out.
         r.result.finalize();
         EXPECT_EQ(r.front(), &r.levelup);
         r.levelup.finalize();
         EXPECT_EQ(r.front(), nullptr);
         EXPECT_FALSE(r.scene->isBusy());
     },
     "run:result fin:result run:levelup fin:levelup check"},

    {"two pause holders: the pinch during the arrival clip neither takes nor releases the pause",
     [](Rig& r) {
         r.scene->arrivalClip = true;
         r.scene->chapters = true;
         r.scene->waitForArrival(r.talky);
         // This is the first holder. The pinch that follows finds the pause already taken, so its
         // end must leave it in place.
         r.scene->pauseON();
         r.scene->notify_zoomOn();
         r.scene->notify_zoomOff();
         EXPECT_TRUE(r.scene->isPause());
         EXPECT_TRUE(r.scene->clock->isPaused());
         // Both flags must fall before the bubble can come; the next frame() then finds the wait
         // over and brings it to the front.
         r.scene->arrivalClip = r.scene->chapters = false;
         r.frame();
         EXPECT_EQ(r.front(), &r.talky);
         r.scene->pauseOFF();  // the tap on the speech bubble
         r.talky.finalize();
         EXPECT_FALSE(r.scene->clock->isPaused());
         // A pinch alone by day takes the pause and gives it back; at night it takes none.
         r.scene->notify_zoomOn();
         r.scene->notify_zoomOff();
         // The log ends with pause:off from the daytime pinch, so the pinch at night must add
         // nothing.
         r.scene->night = true;
         r.scene->notify_zoomOn();
         EXPECT_FALSE(r.scene->isPause());
     },
     "pause:on run:talky pause:off fin:talky check pause:on pause:off"},

    {"the arrival that meets the build smoke still brings its bubble, and the day goes on",
     [](Rig& r) {
         r.scene->setMyThread(&r.status);
         // The mission arrives: the popup in front is shut down and the front cleared.
         r.scene->shutdownFrontForArrival();
         EXPECT_EQ(r.front(), nullptr);
         r.scene->arrivalClip = r.scene->chapters = true;
         r.scene->waitForArrival(r.talky);
         r.scene->pauseON();
         // While the clip plays, these frames must neither bring the bubble nor end the wait.
         for (int i = 0; i < 5; ++i) r.frame();
         // The clip ends while a room's smoke still plays: the bubble is refused, the wait goes on.
         r.scene->arrivalClip = r.scene->chapters = false;
         r.scene->smoking = true;
         // Refused requests leave no word, so the log cannot show these attempts. The checks below
         // do: the scene is still arriving and the front is still empty.
         for (int i = 0; i < 5; ++i) r.frame();
         EXPECT_TRUE(r.scene->isArriving());
         EXPECT_EQ(r.front(), nullptr);
         r.scene->smoking = false;
         r.frame();
         EXPECT_EQ(r.front(), &r.talky);
         EXPECT_FALSE(r.scene->isArriving());
         // A second request for the bubble in front would show up as another run:talky in the log.
         r.frame();  // asked once only
         r.scene->pauseOFF();
         r.talky.finalize();
         // The minute is compared before and after, which proves that the clock runs again once
         // the arrival's pause has been released.
         std::string before = std::to_string(r.scene->clock->getMinute());
         for (int i = 0; i < 4; ++i) r.frame();  // eight ticks: a minute passes
         EXPECT_NE(std::to_string(r.scene->clock->getMinute()), before);
     },
     "run:status shut:status pause:on run:talky pause:off fin:talky check"},

    {"a cancel is refused for the result, the bubble, the placing menu, while paused or in the tutorial",
     [](Rig& r) {
         // Tries a cancel and checks that the same popup is still in front. The log confirms it,
         // since a cancel that went through would add a shut word.
         auto refused = [&](zelko::IThreadObject* front) {
             r.scene->threadCancel();
             EXPECT_EQ(r.front(), front);
         };
         r.scene->placeResult(r.result);
         // placeResult only queues the result; clearing the front brings it up.
         r.scene->setMyThread(nullptr);
         refused(&r.result);
         r.result.finalize();
         r.scene->setMyThread(&r.talky);
         refused(&r.talky);
         // The bubble that refused the cancel still gives way to another popup: this request shuts
         // it down, giving shut:talky before run:menu.
         r.scene->setMyThread(&r.menu);
         r.scene->menuPlacing = true;
         refused(&r.menu);
         // Each condition is lifted before the next one is set, so every refusal has a single
         // cause.
         r.scene->menuPlacing = false;
         r.scene->pauseON();
         refused(&r.menu);
         r.scene->pauseOFF();
         r.scene->tutorial = true;
         refused(&r.menu);
         r.scene->tutorial = false;
         // With nothing left to refuse it, the cancel ends in shut:menu and an empty front.
         // threadEnd is not reached, so neither fin:menu nor check follows.
         r.scene->threadCancel();  // shut down, not finalized: no mission check
         EXPECT_EQ(r.front(), nullptr);
     },
     "run:result fin:result check run:talky shut:talky run:menu pause:on pause:off shut:menu"},

    {"a cancel whose shutdown hands back leaves what the hand-back brought to the front",
     [](Rig& r) {
         r.scene->night = true;
         // This popup is no observer of the scene, so its words come from the cancel and its own
         // hand-back alone.
         HandsBackOnShutdown plan{"plan", PopupKind::DailyOrder, r.log};
         plan.myCapture(r.scene.get());
         r.scene->setMyThread(&plan);
         r.scene->onCheckMission = [&] {
             r.scene->onCheckMission = nullptr;
             r.scene->placeMissionComplete(r.complete);
             return true;
         };
         // The cancel calls shutdown, which finalizes the plan; threadEnd then runs the mission
         // check, and the check places the completion dialog. By the time shutdown returns the
         // front is a new popup, and the cancel must not clear it or shut it down.
         r.scene->threadCancel();
         EXPECT_EQ(r.front(), &r.complete);
         EXPECT_TRUE(r.complete.shown);
         r.complete.finalize();
     },
     "run:plan cancel:plan fin:plan check run:complete fin:complete check"},

    {"hand-back functions run after the check until one brings a popup to the front",
     [](Rig& r) {
         r.scene->setMyThread(&r.talky);
         r.scene->addThreadEndFunction([&] { r.log("f1"); });
         // The second function fills the front, so the run stops there and the third stays stored
         // until the status dialog ends.
         r.scene->addThreadEndFunction([&] {
             r.log("f2");
             r.scene->setMyThread(&r.status);
         });
         r.scene->addThreadEndFunction([&] { r.log("f3"); });
         r.talky.finalize();
         EXPECT_TRUE(r.scene->hasThreadEndFunctions());
         // Ending the status dialog resumes with the function that was left: check, then f3. f1
         // and f2 are used up and do not run again.
         r.status.finalize();
         EXPECT_FALSE(r.scene->hasThreadEndFunctions());
         r.scene->addThreadEndFunction([&] { r.log("f4"); });
         // Drops the stored f4, so the menu's end below logs a check and nothing after it.
         r.scene->clearQueues();  // a night start
         r.scene->setMyThread(&r.menu);
         r.menu.finalize();
     },
     "run:talky fin:talky check f1 f2 run:status fin:status check f3 run:menu fin:menu check"},

    {"the mission list gives way to another kind; leaving the menu ends the footer's extra pause",
     [](Rig& r) {
         r.scene->setMyThread(&r.list);
         // The same list again simply runs a second time; it is shut down when the menu, another
         // kind, is asked for.
         r.scene->setMyThread(&r.list);
         r.scene->setMyThread(&r.menu);
         r.scene->footerExtra = true;
         // Empties the chores logged so far, so the search below can only find a reset caused by
         // leaving the menu.
         r.scene->decor.take();
         r.scene->setMyThread(&r.status);
         EXPECT_NE(r.scene->decor.take().find("extraPauseReset"), std::string::npos);
     },
     "run:list run:list shut:list run:menu shut:menu run:status"},

    {"dialogs refused by the busy scene wait and come once it is free",
     [](Rig& r) {
         r.scene->smoking = true;
         r.scene->placeMissionComplete(r.complete);
         // Both requests are refused while the smoke plays. One run:complete in the log proves
         // that the dialog was kept once.
         r.scene->placeMissionComplete(r.complete);  // waits once
         r.frame();
         EXPECT_EQ(r.front(), nullptr);
         EXPECT_TRUE(r.scene->hasDeferred());
         r.scene->smoking = false;
         EXPECT_FALSE(r.scene->isBusy());  // waiting does not make the scene busy
         r.frame();
         EXPECT_EQ(r.front(), &r.complete);
         r.complete.finalize();
         // A level-up refused during a chapter clip; meanwhile the player opened the menu: it queues.
         r.scene->chapters = true;
         // Refused because of the clip, the level-up becomes a deferred dialog and not a queue
         // entry.
         r.scene->placeLevelup(r.levelup);
         r.scene->chapters = false;
         r.scene->setMyThread(&r.menu);
         // The deferred dialog is offered again while the menu is in front. It moves to the queue
         // instead of replacing the menu, so it follows directly on fin:menu, before any check.
         r.frame();
         EXPECT_EQ(r.front(), &r.menu);
         r.menu.finalize();
         r.levelup.finalize();
         EXPECT_FALSE(r.scene->hasDeferred());
     },
     "run:complete fin:complete check run:menu fin:menu run:levelup fin:levelup check"},
};

TEST(PopupProtocol, Scenarios) {
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        // A new rig for each scenario, so that flags, queues and log words cannot leak into the
        // next one.
        Rig r;
        s.play(r);
        EXPECT_EQ(r.log.take(), s.log);
    }
}

TEST(PopupProtocol, FrontChangesDriveTheScenesButtonsAdsAndStandbyPanel) {
    Rig r;
    r.scene->setMyThread(&r.setting);
    EXPECT_EQ(r.scene->decor.take(), "manual:offFrame setting:onFrame");
    r.scene->setMyThread(&r.manual);
    // The manual in front switches the setting button off and leaves its own button alone, so no
    // manual word is expected.
    EXPECT_EQ(r.scene->decor.take(), "setting:offFrame");
    r.scene->setMyThread(nullptr);
    EXPECT_EQ(r.scene->decor.take(), "manual:offFrame setting:offFrame adOn sudden");
    r.scene->night = true;
    // The front is already empty, yet clearing it again repeats the chores; at night the standby
    // panel is added.
    r.scene->setMyThread(nullptr);
    EXPECT_EQ(r.scene->decor.take(), "manual:offFrame setting:offFrame adOn standby sudden");
    r.scene->placeResult(r.result);
    // This brings the queued result to the front. The ad is stopped, and neither the standby panel
    // nor "sudden" follows although it is still night.
    r.scene->setMyThread(nullptr);
    EXPECT_EQ(r.scene->decor.take(), "manual:offFrame setting:offFrame adOff");
}

TEST(PopupProtocol, PauseHoldersWithMarks) {
    Rig r;
    // The other-apps page: at night it takes no pause and its close releases none.
    r.scene->night = true;
    r.scene->call_jisha();
    EXPECT_FALSE(r.scene->isPause());
    r.scene->pauseON();  // the settings dialog at night
    // The page took no pause at night, so it holds no mark, and closing it must not end the pause
    // the settings dialog took.
    r.scene->close_jisha();
    EXPECT_TRUE(r.scene->isPause());
    r.scene->pauseOFF();
    r.scene->night = false;
    r.scene->call_jisha();
    EXPECT_TRUE(r.scene->isPause());
    r.scene->close_jisha();
    EXPECT_FALSE(r.scene->isPause());
    EXPECT_EQ(r.scene->decor.take(), "jisha jisha");

    // The day's tutorial releases only a pause it marked.
    r.scene->pauseON();
    // This pause came from a plain pauseON without the tutorial's mark, so the release leaves it
    // standing.
    r.scene->releaseTutorialPause();
    EXPECT_TRUE(r.scene->isPause());
    r.scene->pauseOFF();
    r.scene->pauseForTutorial();
    r.scene->releaseTutorialPause();
    EXPECT_FALSE(r.scene->isPause());

    // One flag: a second take changes nothing, any release clears it.
    r.scene->pauseON();
    r.scene->pauseON();
    r.scene->pauseOFF();
    r.scene->pauseOFF();
    // Five pairs: the settings dialog at night, the page by day, the unmarked pause, the
    // tutorial's pause, and the doubled calls, which give one pair because observers are told only
    // when the flag changes.
    EXPECT_EQ(r.log.take(), "pause:on pause:off pause:on pause:off pause:on pause:off pause:on pause:off pause:on pause:off");
}

struct ThrowingObserver : zelko::PauseObserver {
    void updatePause(bool) override { throw rt::GameError("broken observer"); }
};

TEST(PopupProtocol, PauseObserversStandOnceAndTheirErrorsAreIgnored) {
    Rig r;
    ThrowingObserver broken;
    // The rig registered the scene first. Taking it out and adding it after the throwing observer
    // puts the failure ahead of it, so its pause:on proves that the round goes on after an error.
    r.scene->removePauseObserver(*r.scene);
    r.scene->addPauseObserver(broken);
    r.scene->addPauseObserver(*r.scene);
    r.scene->addPauseObserver(*r.scene);
    std::vector<std::string> traced;
    // The sink writes into the local `traced`, so the former one is put back right after the call
    // under test.
    auto previous = rt::setTraceSink([&](std::string_view line) { traced.emplace_back(line); });
    r.scene->pauseON();
    rt::setTraceSink(previous);
    EXPECT_EQ(r.log.take(), "pause:on");
    EXPECT_EQ(traced, std::vector<std::string>{"updatePause failed: broken observer"});
    r.scene->removePauseObserver(*r.scene);
    r.scene->removePauseObserver(broken);
    // With both observers removed, the pause is released without a word in the log.
    r.scene->pauseOFF();
    EXPECT_EQ(r.log.take(), "");
}

TEST(PopupProtocol, SaveOverlayClose) {
    struct Row {
        bool byDay, withResult, video;
        const char* decor;
        bool pausedAfter;
    };
    // The three rows vary one thing each: a plain day; a video still playing, where the ads stay
    // suspended and "adsActive" is missing; and a night with the result in front, which is told of
    // the close first.
    for (Row row : {Row{true, false, false, "adsSuspended interLoadPlay adsActive", false},
                    Row{true, false, true, "adsSuspended interLoadPlay", false},
                    Row{false, true, false, "interClosed:result_pop adsSuspended interLoadPlay adsActive", false}}) {
        Rig r;
        r.scene->night = !row.byDay;
        if (row.withResult) {
            r.scene->placeResult(r.result);
            r.scene->setMyThread(nullptr);
        }
        r.scene->open_interAd();
        // By day the overlay takes the pause; in the night row it takes none.
        EXPECT_EQ(r.scene->isPause(), row.byDay);
        r.scene->video = row.video;
        // Throws away what the setup and the opening wrote, so the next take() holds the close's
        // chores alone.
        r.scene->decor.take();
        r.scene->close_interAd();
        EXPECT_EQ(r.scene->decor.take(), row.decor);
        EXPECT_EQ(r.scene->isPause(), row.pausedAfter);
        EXPECT_FALSE(r.scene->clock->isPaused());
    }
    // Opened while another holder paused: the close leaves that pause alone.
    Rig r;
    r.scene->pauseON();
    r.scene->open_interAd();
    r.scene->close_interAd();
    EXPECT_TRUE(r.scene->isPause());
}

TEST(PopupProtocol, Notices) {
    Rig r;
    // Nothing has been set yet, so starting a notice must fail.
    EXPECT_THROW(r.scene->call_notice(), rt::GameError);
    r.scene->setNotice("要望を聞き入れました", 30);
    r.scene->call_notice();
    try {
        // Starting a notice uses up its content, so a second start without a new setNotice raises
        // the error checked below.
        r.scene->call_notice();
        FAIL() << "a notice started twice must fail";
    } catch (const rt::GameError& e) {
        EXPECT_STREQ(e.what(), "内容が新しくセットされていない");
    }
    // New content is enough to start again, even though the first notice was not closed.
    r.scene->setNotice("設置できる場所がありません", 0);
    r.scene->call_notice();
    r.scene->close_notice();
    // The two failed starts leave no trace here: they raise before the ticker is touched.
    EXPECT_EQ(r.scene->ticker.log,
              "time:30 text:要望を聞き入れました start time:0 text:設置できる場所がありません start end ");
}

TEST(PopupProtocol, AbstractOperations) {
    // Overrides nothing, so the calls below reach the base class's own methods, as do those on the
    // plain ThreadCapture.
    struct Bare : zelko::IThreadObject {};
    Bare bare;
    zelko::ThreadCapture holder;
    for (auto op : std::vector<std::function<void()>>{[&] { bare.run(); }, [&] { bare.finalize(); },
                                                      [&] { bare.shutdown(); }, [&] { holder.registThread(); },
                                                      [&] { holder.threadEnd(); }}) {
        try {
            op();
            ADD_FAILURE() << "expected an error";
        } catch (const rt::GameError& e) {
            EXPECT_STREQ(e.what(), "Abstract Method! please override");
        }
    }
    Rig r;
    try {
        bare.mirroring(*r.scene->clock);
        ADD_FAILURE() << "expected an error";
    } catch (const rt::GameError& e) {
        EXPECT_STREQ(e.what(), "mirroring is abstruct Method");
    }
    // The same call raises on a plain ThreadCapture above; on the scene it must return quietly and
    // leave the front empty.
    r.scene->registThread();  // no effect on the scene
    EXPECT_EQ(r.front(), nullptr);
}

}  // namespace
