/*
 * Drives the scene through the fixture from construction to removal: the gate before the start,
 * the night start, the standby panel and its button, the tutorials, observers, save points,
 * presses and the moving buttons. The parts are fakes that write their calls to one log; take()
 * empties that log, and only() keeps the entries of interest so that their order can be compared.
 * open() builds the scene, startScene() brings it to the night with the intro showing, and
 * endIntro() gives the standby panel, so a test stops at the stage it needs.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/missions/mission_factory.h"
#include "game_scene_fixture.h"

namespace zelko::testing {
namespace {

using Calls = std::vector<std::string>;

TEST_F(GameSceneTest, ConstructionSetsThePartsUpInOrderAndFitsThemToATallScreen) {
    start();
    untilStarted();
    // The height has to be set before open(), because the parts are placed while the scene is
    // built. The extra 200 points are split, so what belongs at the top moves up to -100 and what
    // belongs at the bottom moves down by 100.
    main->displaynHeight = 1160;  // 100 points more above and below
    open();
    // Names are compared as a sequence, so a missing, repeated or swapped call among these fails
    // the test. Footer and header reload before the missions are loaded.
    EXPECT_EQ(only(take(), {"footer._init", "header._init", "footer._reload", "header._reload", "hook.loadMission",
                            "field._init", "status._init", "menu._init", "result._init", "ticker._init", "plan._init",
                            "help._init", "missions._init", "manual._init", "complete._init", "extended._init",
                            "talky._init", "simpledialog._init", "levelup._init", "setting._init", "tutorial._init"}),
              (Calls{"footer._init", "header._init", "footer._reload", "header._reload", "hook.loadMission",
                     "field._init", "status._init", "menu._init", "result._init", "ticker._init", "plan._init",
                     "help._init", "missions._init", "manual._init", "complete._init", "extended._init", "talky._init",
                     "simpledialog._init", "levelup._init", "setting._init", "tutorial._init"}));
    EXPECT_EQ(parts->header->y, -100);
    EXPECT_EQ(parts->ticker->y, -100);
    EXPECT_EQ(scene->chapters().standby().y, -100);
    EXPECT_EQ(scene->chapters().emergency().y, -100);
    EXPECT_EQ(parts->footer->y, 100);
    EXPECT_EQ(parts->menu->y, 100);
    EXPECT_EQ(parts->talky->y, 100);
    EXPECT_EQ(runtime->find("main.game.skip_btn")->y, 648 + 100);
    // Named as the screen's parts; the field sits in the zoom layer; the badge is hidden.
    for (const char* path : {"main.game._header", "main.game._footer", "main.game.zoomContainer.Fields",
                             "main.game.exd_pop", "main.game.lvup_pop", "main.game.tutorial_pop", "main.game._bg"})
        EXPECT_NE(runtime->find(path), nullptr) << path;
    EXPECT_FALSE(runtime->find("main.game.mission_btn.budge")->visible);
    EXPECT_FALSE(runtime->find("main.game.skip_btn")->visible);
    // The scene hears the game state; the clock tells the header and the footer.
    log.clear();
    main->_save->setMoney(5);
    main->_save->_load();
    EXPECT_EQ(log.count("footer.updateSAVE"), 0);  // the fakes do not register themselves
    EXPECT_EQ(scene->timeKeeper()->isNight(), true);
}

TEST_F(GameSceneTest, TheGateWaitsForTheRouteCacheAndTheSceneStartsAtNightOnce) {
    open();
    for (int i = 0; i < 40; ++i) runtime->stepFrames(1);
    EXPECT_TRUE(main->gateRunning());
    EXPECT_FALSE(scene->isConstructFinished());
    EXPECT_FALSE(scene->isNight());  // not ready: the record starts in its day state
    log.clear();
    services->log.clear();
    startScene();
    EXPECT_EQ(services->log.count("fotter._start"), 1);
    EXPECT_TRUE(scene->isConstructFinished());
    EXPECT_TRUE(scene->isNight());
    const Calls calls = take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "header.overCheck");
    EXPECT_TRUE(scene->chapters().standbyStart().visible);
    EXPECT_FALSE(scene->chapters().standby().visible);
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_NIGHT);
    EXPECT_EQ(scene->timeKeeper()->getHour(), 17);
    EXPECT_TRUE(scene->timeKeeper()->isNight());
    // Asked again, it gives true and does nothing more: one frame step, one night.
    EXPECT_TRUE(scene->_start());
    EXPECT_EQ(log.count("field.onAfterCloseResult"), 0);
    // A second start that hooked the frame step up again would show here as two loops for one
    // frame.
    log.clear();
    runtime->stepFrames(1);
    EXPECT_EQ(log.count("menu.play_loop"), 1);
}

TEST_F(GameSceneTest, TheNightStartPaysTheBonusSavesAndResetsTheDay) {
    open();
    startScene();
    // Quick mode, a pause and a waiting end function are set up as leftovers; the night start has
    // to drop each of them, or they would run on into the night.
    scene->toQuickMode();
    scene->pauseON();
    scene->addThreadEndFunction([this] { log.add("pending"); });
    main->_save->setMoney(123);
    log.clear();
    scene->toNightPart();
    EXPECT_FALSE(scene->isPause());
    EXPECT_FALSE(scene->hasThreadEndFunctions());
    EXPECT_FALSE(scene->status().quickModeFlg);
    EXPECT_FALSE(parts->field->quick);
    EXPECT_EQ(num("money"), 123);  // saved
    // The field is told that quick mode is over before it is told of the night, and the money
    // accumulators are reset before the product is computed again.
    EXPECT_EQ(only(take(), {"hook.", "field.", "footer._reload", "header.setBoudouPer"}),
              (Calls{"hook.resetMissionDay", "hook.resetRiotDay", "field.onAfterCloseResult", "footer._reload",
                     "field.quickModeUpdate", "field.night", "field.stopElectroEffect", "hook.resetMoneyAccumulators",
                     "hook.calc_product", "header.setBoudouPer"}));
}

TEST_F(GameSceneTest, TheStandbyPanelStaysHiddenWhileTheIntroPlays) {
    open();
    startScene();
    stock();
    // A popup handed back at night brings the panel back, but not over the intro.
    scene->setMyThread(nullptr);
    EXPECT_FALSE(scene->chapters().standby().visible);
    // A hidden panel takes no tap, so the plan cannot be opened before the intro has ended.
    EXPECT_FALSE(runtime->tap("main.game.standbyMC.btn"));
    EXPECT_EQ(scene->myThread(), nullptr);
    endIntro();
    EXPECT_TRUE(scene->chapters().standby().visible);
    EXPECT_TRUE(runtime->tap("main.game.standbyMC.btn"));
    EXPECT_EQ(scene->myThread(), parts->plan.get());
    EXPECT_FALSE(scene->chapters().standby().visible);
    // Cancel shows the panel again.
    scene->cancel_DailyOrder();
    EXPECT_TRUE(scene->chapters().standby().visible);
}

// One press of the standby button. A refusal either shows a notice in the ticker or, when a
// tutorial holds the button back, says nothing; in both the panel stays.
struct StandbyCase {
    const char* name;
    int32_t prisoners;
    double money, wages;
    bool tutorialShown;
    bool tutorialWaitsForPanel;
    int tutorialFrame;
    const char* notice;  // "" for none
    bool opensPlan;
};

// The button opens the plan when prisoners are held, the money is not below the wages and no
// tutorial is in the way. A visible tutorial lets the press through only when its target is the
// panel and its frame is past 27: 27 is refused, 28 opens.
TEST_F(GameSceneTest, StandbyButtonRefusalsAndTheTutorialGate) {
    const std::vector<StandbyCase> cases = {
        {"no prisoner", 0, 100, 0, false, false, 1, "囚人を収容してください", false},
        {"money one below the wages", 2, 99, 100, false, false, 1, "看守の数を減らしてください", false},
        {"money equal to the wages", 2, 100, 100, false, false, 1, "", true},
        {"a tutorial waiting for another control", 2, 100, 0, true, false, 40, "", false},
        {"a tutorial on the panel at frame 27", 2, 100, 0, true, true, 27, "", false},
        {"a tutorial on the panel past frame 27", 2, 100, 0, true, true, 28, "", true},
    };
    toStandby();
    // Declared outside the loop, as the tutorial part keeps its address as target from case to
    // case.
    rt::Clip other;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->setMyThread(nullptr);
        scene->cancel_DailyOrder();
        parts->ticker->text.clear();
        main->_save->setPrisoner(1, c.prisoners);
        main->_save->setMoney(c.money);
        scene->wages = c.wages;
        parts->tutorial->visible = c.tutorialShown;
        parts->tutorial->target = c.tutorialWaitsForPanel ? scene->standbyMC : &other;
        parts->tutorial->frame = c.tutorialFrame;
        // The pause is on before each press, which shows that even a refused press lifts it.
        scene->pauseON();
        log.clear();
        scene->onStandbyBtn();
        EXPECT_FALSE(scene->isPause());
        EXPECT_EQ(parts->ticker->text, c.notice);
        if (*c.notice) {
            EXPECT_EQ(parts->ticker->frames, 40);
            EXPECT_TRUE(log.has("ticker._start"));
        }
        EXPECT_EQ(scene->myThread() == parts->plan.get(), c.opensPlan);
        EXPECT_EQ(scene->chapters().standby().visible, !c.opensPlan);
    }
}

TEST_F(GameSceneTest, AStandbyButtonPressedWhileBusyHidesThePanelUntilTheNextClearing) {
    toStandby();
    stock();
    // Smoke on the field is what makes the scene busy here. The press opens nothing, yet the panel
    // goes away; setMyThread(nullptr) brings it back once the smoke is gone.
    parts->field->smoking = true;
    scene->onStandbyBtn();
    EXPECT_EQ(scene->myThread(), nullptr);
    EXPECT_FALSE(scene->chapters().standby().visible);
    parts->field->smoking = false;
    scene->setMyThread(nullptr);
    EXPECT_TRUE(scene->chapters().standby().visible);
}

// Each case gives the tutorials already done and the holdings, and names the one expected to run.
// Holdings matter for the later ones: with the first four done, a prisoner without a guard starts
// nothing, one of each starts the plan.
struct TutorialCase {
    const char* name;
    std::set<std::string> done;
    int32_t prisoners, guards, days;
    const char* runs;  // the scenario the overlay was last switched to when it ran; "" none
};

TEST_F(GameSceneTest, TheIntroEndStartsTheFirstDueTutorial) {
    const std::vector<TutorialCase> cases = {
        {"the first", {}, 0, 0, 1, "BUILD"},
        {"the fourth", {"BUILD", "PRISONER", "EMPLOYEE"}, 0, 0, 1, "HOSOKU"},
        {"the plan needs a prisoner and a guard", {"BUILD", "PRISONER", "EMPLOYEE", "HOSOKU"}, 1, 0, 1, ""},
        {"the order runs as the plan", {"BUILD", "PRISONER", "EMPLOYEE", "HOSOKU"}, 1, 1, 1, "PLAN"},
        {"after the first day", {"BUILD", "PRISONER", "EMPLOYEE", "HOSOKU", "ORDER"}, 1, 1, 2, "AFTER"},
        {"not on the first day", {"BUILD", "PRISONER", "EMPLOYEE", "HOSOKU", "ORDER"}, 1, 1, 1, ""},
    };
    open();
    startScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parts->tutorial->done = c.done;
        parts->tutorial->visible = false;
        main->_save->setPrisoner(1, c.prisoners);
        main->_save->setKanshu(1, c.guards);
        main->_save->setDays(c.days);
        // Day music is put on first; otherwise the night music from the start would hide a missing
        // switch.
        main->sound->setMainSound(Main::SOUND_NO_DAY);
        log.clear();
        scene->standbyStartMC_end();
        EXPECT_TRUE(scene->chapters().standby().visible);
        EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_NIGHT);
        EXPECT_EQ(log.count("tutorial.run"), *c.runs ? 1 : 0);
        if (*c.runs) {
            EXPECT_EQ(parts->tutorial->last, c.runs);
        }
    }
}

TEST_F(GameSceneTest, WithoutATutorialOverlayTheNightStillRuns) {
    toStandby(false);
    stock();
    EXPECT_TRUE(scene->chapters().standby().visible);
    scene->onStandbyBtn();
    EXPECT_EQ(scene->myThread(), parts->plan.get());
}

// Observers that log their calls; one of each list can be set to fail.
struct Watcher : DayNightObserver, OrderObserver, QuickModeObserver {
    Watcher(CallLog& log, std::string tag) : log(log), tag(std::move(tag)) {}
    void updateDayOrNight(bool night) override {
        log.add(tag + (night ? ".night" : ".day"));
        // The call is logged before the throw, so the log shows that a failing observer was
        // reached.
        if (fail) throw std::runtime_error("broken");
    }
    void orderUpdate(GameScene&) override {
        log.add(tag + ".order");
        if (fail) throw std::runtime_error("broken");
    }
    void quickModeUpdate(bool q) override { log.add(tag + (q ? ".quick" : ".default")); }
    CallLog& log;
    std::string tag;
    bool fail = false;
};

TEST_F(GameSceneTest, ObserverListsHoldEachOnceInOrderAndAFailingMemberIsPassedOver) {
    open();
    startScene();
    Watcher a(log, "a"), b(log, "b");
    a.fail = true;
    // Adding a twice must neither call it twice nor move it behind b.
    for (Watcher* w : {&a, &b, &a}) {
        scene->addDayNightObserver(*w);
        scene->addOrderObserver(*w);
        scene->addQuickModeObserver(*w);
    }
    log.clear();
    scene->notify_DayOrNight();
    scene->notifyOrderObservers();
    scene->toQuickMode();
    // The field stands ahead of both in each list, and a's exception does not keep b from its
    // call.
    EXPECT_EQ(only(take(), {"a.", "b.", "field."}),
              (Calls{"field.night", "a.night", "b.night", "field.orderUpdate", "a.order", "b.order",
                     "field.quickModeUpdate", "a.quick", "b.quick"}));
    // Each list is cut separately: a still hears the speed, b still hears the night, and clearing
    // the order list takes the field out too.
    scene->removeDayNightObserver(a);
    scene->removeQuickModeObserver(b);
    scene->removeAllOrderObservers();
    scene->notify_DayOrNight();
    scene->notifyOrderObservers();
    scene->toDefaultSpeed();
    EXPECT_EQ(only(take(), {"a.", "b.", "field."}),
              (Calls{"field.night", "b.night", "field.quickModeUpdate", "a.default"}));
    EXPECT_FALSE(scene->timeKeeper()->isQuickMode());
}

TEST_F(GameSceneTest, TheSavePointWritesTheGameStateAndTheCapacityFlagFollowsIt) {
    open();
    startScene();
    main->_save->setMoney(4321);
    scene->toSaved(scene.get());
    EXPECT_EQ(num("money"), 4321);
    main->_save->setPrisoner(1, 50);  // no cells at all
    // _load() sends the notice on which the scene refreshes its flag, so the scene is compared
    // with the game state after it.
    main->_save->_load();
    EXPECT_EQ(scene->isCapacityOverflow(), main->_save->isCapacityOverflow());
}

TEST_F(GameSceneTest, TheHeldMissionsOfTheStoreSurviveTheScenesSavePoints) {
    start();
    untilStarted();
    // Written and saved before the scene exists, so the scene has to load them first; a save from
    // an empty list would wipe them out of the store at the first night.
    main->_save->missionSave({MissionFactory::getBuildMission(1, 4, 5), MissionFactory::getDayMission(2, 3)});
    main->_save->_save();
    open();
    startScene();  // the night start saves
    ASSERT_EQ(scene->heldMissions().size(), 2u);
    const auto stored = main->_save->loadMission();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1]->getMissionType(), "DAY");
}

TEST_F(GameSceneTest, PressesAndDragsCancelTheStatusDialogOrMenuInFront) {
    toStandby();
    // A press on the background cancels the status dialog in front.
    scene->setMyThread(parts->status.get());
    ASSERT_EQ(scene->myThread(), parts->status.get());
    runtime->pressAt({20, 500});  // left of the field
    EXPECT_TRUE(scene->isMouseDown());
    EXPECT_EQ(scene->pressPoint().x, 20);
    runtime->releaseAt({20, 500});
    EXPECT_FALSE(scene->isMouseDown());
    EXPECT_EQ(scene->myThread(), nullptr);
    // A press on the field does not; a drag of more than 30 points does.
    scene->chapters().standby().visible = false;
    scene->setMyThread(parts->menu.get());
    runtime->pressAt({300, 300});
    // 10 points from the press keep the menu; 340 is 40 points from the press but only 30 from the
    // last move, so the distance is taken from where the press began.
    runtime->moveTo({310, 300});
    EXPECT_EQ(scene->myThread(), parts->menu.get());
    runtime->moveTo({340, 300});
    EXPECT_EQ(scene->myThread(), nullptr);
    runtime->releaseAt({340, 300});
}

TEST_F(GameSceneTest, RemovalReleasesThePartsInOrderAndTheClock) {
    open();
    startScene();
    log.clear();
    // Parts go in a fixed order that differs from construction: the field, status and menu leave
    // before the footer and header, which were set up first.
    scene->_remove();
    EXPECT_EQ(scene->timeKeeper(), nullptr);
    EXPECT_EQ(only(take(), {"field._remove", "status._remove", "menu._remove", "footer._remove", "header._remove",
                            "result._remove", "ticker._remove", "plan._remove", "help._remove", "missions._remove",
                            "manual._remove", "complete._remove", "extended._remove", "talky._remove",
                            "simpledialog._remove", "levelup._remove", "setting._remove", "tutorial._remove"}),
              (Calls{"field._remove", "status._remove", "menu._remove", "footer._remove", "header._remove",
                     "result._remove", "ticker._remove", "plan._remove", "help._remove", "missions._remove",
                     "manual._remove", "complete._remove", "extended._remove", "talky._remove", "simpledialog._remove",
                     "levelup._remove", "setting._remove", "tutorial._remove"}));
    // No frame step and no game-state notice reach it any more.
    runtime->stepFrames(3);
    main->_save->_load();
    EXPECT_EQ(log.count("menu.play_loop"), 0);
    scene->notifyOrderObservers();
    EXPECT_EQ(log.count("field.orderUpdate"), 0);
}

TEST_F(GameSceneTest, TargetLightingPulsesUntilStoppedAndTheEdgeButtonsSlide) {
    toStandby();
    auto* button = runtime->find("main.game.standbyMC.btn");
    // A pulse takes about 1600 ms: at 800 the colour multiplier is down to 0.5 with half of 0xF0,
    // 120, as offset, and at 1650 it is back near 1. The small differences from the turning points
    // fall within the tolerance.
    scene->target_lighting(*button);
    EXPECT_EQ(scene->brighting_target, button);
    runtime->advanceMs(800);
    EXPECT_NEAR(button->colorTransform.redMultiplier, 0.5, 0.05);
    EXPECT_NEAR(button->colorTransform.redOffset, 0.5 * 0xF0, 5);
    runtime->advanceMs(850);
    EXPECT_NEAR(button->colorTransform.redMultiplier, 1, 0.05);
    runtime->advanceMs(800);  // and again
    EXPECT_NEAR(button->colorTransform.redMultiplier, 0.5, 0.05);
    // Stopped in mid-pulse, the button must get its plain colour back at once and stay so; the
    // target is still remembered.
    runtime->advanceMs(400);
    scene->lighting_stop();
    EXPECT_EQ(button->colorTransform, rt::ColorTransform{});
    EXPECT_EQ(scene->brighting_target, button);
    runtime->advanceMs(800);
    EXPECT_EQ(button->colorTransform, rt::ColorTransform{});

    auto* help = runtime->find("main.game.help_btn");
    auto* mission = runtime->find("main.game.mission_btn");
    const double helpX = help->x, missionX = mission->x, w = help->width();
    // A slide takes 250 ms and covers the button's own width. The second toHidden() after 100 ms
    // must not restart it, or the button would not be in place 150 ms later.
    scene->toHidden();
    runtime->advanceMs(100);
    scene->toHidden();  // out already: nothing
    runtime->advanceMs(150);
    EXPECT_NEAR(help->x, helpX + w, 0.01);
    EXPECT_NEAR(mission->x, missionX + mission->width(), 0.01);
    scene->toSudden();
    // Only 100 ms of the way back are done when the next call comes. Finishing that slide first
    // makes the new one start from the resting place and end exactly one width out.
    runtime->advanceMs(100);
    scene->toHidden();  // the slide back is jumped to its end first
    EXPECT_TRUE(scene->isHiddenButtons());
    runtime->advanceMs(250);
    EXPECT_NEAR(help->x, helpX + w, 0.01);
    scene->toSudden();
    runtime->advanceMs(250);
    EXPECT_NEAR(help->x, helpX, 0.01);
    EXPECT_NEAR(mission->x, missionX, 0.01);
}

}  // namespace
}  // namespace zelko::testing
