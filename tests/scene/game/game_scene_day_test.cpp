/*
 * Drives a game scene built on recording fakes through a prison day: the decided plan, the half
 * hours, riots, the skip button, and the day's close into the night. The tests stand in for the
 * screens and the clock. They call the scene's entry points, finalize a fake to hand control back,
 * and tick the time keeper by hand, then read the shared call log, the save and the scene. Ticking
 * can only move the clock on, so the hours within one scene are visited in rising order, and the
 * log is emptied before a stretch whose calls are judged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "game_scene_fixture.h"
#include "support/fakes/scripted_random.h"

namespace zelko::testing {
namespace {

using Calls = std::vector<std::string>;

using GameDayTest = GameSceneTest;

TEST_F(GameDayTest, TheDecidedPlanPlacesThePeoplePaysSavesAndStartsTheClock) {
    toStandby();
    main->_save->setPrisoner(1, 3);
    main->_save->setPrisoner(2, 1);
    main->_save->setPrisoner(5, 2);
    main->_save->setKanshu(2, 16);
    main->_save->setKanshu(3, 1);
    main->_save->setMoney(1000);
    scene->payout = 300;
    scene->onStandbyBtn();
    log.clear();
    scene->decideDailyPlan(2, 3);
    parts->plan->finalize();  // the plan screen's own close after deciding hands back nothing more
    EXPECT_EQ(log.count("hook.checkHeldMissions:day"), 1);  // one hand-back, by the day start
    EXPECT_EQ(parts->field->food, 2);
    EXPECT_EQ(parts->field->work, 3);
    EXPECT_EQ(scene->status().lastCommand, "Order");
    EXPECT_EQ(scene->status().lastCommandLv, 1);
    // Placement goes round the kinds, one of each per turn: holdings of 3, 1 and 2 for kinds 1, 2
    // and 5 give 1, 2, 5, then 1, 5, then the last 1.
    EXPECT_EQ(parts->field->prisoners, (std::vector<int32_t>{1, 2, 5, 1, 5, 1}));
    EXPECT_EQ(scene->useSkin(1), 3);
    EXPECT_EQ(scene->useSkin(2), 1);
    EXPECT_EQ(scene->useSkin(5), 2);
    EXPECT_EQ(scene->createdPrisoner(), 6);
    // 17 guards are held but 15 are placed. They take turns like the prisoners: one of kind 2, the
    // single kind 3, then kind 2 alone for the other 13.
    std::vector<int32_t> guards = {2, 3};
    guards.insert(guards.end(), 13, 2);
    EXPECT_EQ(parts->field->police, guards);
    EXPECT_EQ(scene->createdPolice(), 15);
    EXPECT_EQ(main->_save->money(), 700);
    EXPECT_EQ(num("money"), 700);  // saved before the guards come
    // The old guards go before the plan screen closes, and the day itself starts on that
    // hand-back. The trailing plan.finalize is the extra close made above; no second start may
    // follow it.
    EXPECT_EQ(only(take(), {"field.", "plan.finalize", "hook.calc_product", "header.setBoudouPer"}),
              (Calls{"field.orderUpdate", "header.setBoudouPer", "field.removeAllPolice", "plan.finalize",
                     "field._start", "field.notify_day_Start", "field.day", "hook.calc_product", "plan.finalize"}));
    EXPECT_FALSE(scene->isNight());
    EXPECT_EQ(scene->timeKeeper()->getHour() * 100 + scene->timeKeeper()->getMinute(), 730);
    EXPECT_FALSE(scene->timeKeeper()->isNight());
    EXPECT_TRUE(scene->chapters().dayStart().visible);
    EXPECT_FALSE(scene->chapters().standby().visible);
    EXPECT_FALSE(runtime->find("main.game.skip_btn")->visible);
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_DAY);
    EXPECT_EQ(scene->myThread(), nullptr);
}

TEST_F(GameDayTest, AtMostFortyPrisonersAndTheMoneyStopsAtZero) {
    toStandby();
    // Both limits are hit in one start: 50 prisoners against a cap of 40, and 100 money against a
    // payout of 300, which would otherwise leave -200.
    stock(50, 1, 100);
    scene->payout = 300;
    decide();
    EXPECT_EQ(parts->field->prisoners.size(), 40u);
    int32_t shown = 0;
    for (int32_t k = 1; k <= 12; ++k) shown += scene->useSkin(k);
    EXPECT_EQ(shown, 40);
    EXPECT_EQ(main->_save->money(), 0);
    // The next day starts its counts again.
    scene->day_start();
    EXPECT_EQ(scene->createdPrisoner(), 40);
    EXPECT_EQ(scene->useSkin(1), 40);
    // The fake field keeps what the first start gave it, so two starts of 40 add up to 80 while
    // the scene's own counts stay at 40.
    EXPECT_EQ(parts->field->prisoners.size(), 80u);
}

// Times in notBefore and endsAt are packed, so / 100 gives the hour and % 100 the minute. The end
// is the start plus the length: 10:00 with 2 hours gives 1200.
struct RiotCase {
    int32_t hour, minute, hours;
    int32_t notBefore;  // the half hour before the start, as h * 100 + m
    int32_t endsAt;
};

TEST_F(GameDayTest, APlannedRiotStartsAtItsHalfHourAndEndsAfterItsLength) {
    const std::vector<RiotCase> cases = {
        {9, 30, 1, 900, 1030},
        {10, 30, 1, 1000, 1130},
        {10, 0, 2, 930, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        planRiot(c.hour, c.minute);
        // Set after planRiot, which opens a new scene for each case; set earlier, the length would
        // go to the scene being replaced.
        scene->riotHours = c.hours;
        tickUntil(c.notBefore / 100, c.notBefore % 100);
        EXPECT_FALSE(scene->riot);
        tickUntil(c.hour, c.minute);
        EXPECT_TRUE(scene->riot);
        // Starting the riot uses up its plan, so from here on only the riot flag tells that one is
        // running.
        EXPECT_FALSE(scene->riotPlan().planned);
        log.clear();
        // The half hour before the end, in packed time. From a full hour it takes 70, as 1200 - 70
        // = 1130, because 1200 - 30 would give 1170, which is no clock time. From a half hour 30
        // is enough: 1030 - 30 = 1000.
        const int32_t before = c.endsAt % 100 == 0 ? c.endsAt - 70 : c.endsAt - 30;
        tickUntil(before / 100, before % 100);
        EXPECT_TRUE(scene->riot);
        EXPECT_TRUE(log.has("hook.boudou_loop"));
        EXPECT_EQ(log.count("hook.newDayMissionCheck"), 0);  // no missions while a riot runs
        tickUntil(c.endsAt / 100, c.endsAt % 100);
        EXPECT_FALSE(scene->riot);
    }
}

TEST_F(GameDayTest, APlannedRiotThatNeverStartedIsDroppedAtTheDayEnd) {
    planRiot(10, 30);
    log.clear();
    // Forces the end while the 10:30 plan is still pending, so 17:00 is reached without the riot
    // having begun and the day end has to drop the plan.
    scene->ForcedCallResult();
    tickUntil(17, 0);
    EXPECT_FALSE(scene->riotPlan().planned);
    EXPECT_FALSE(scene->riot);
    EXPECT_EQ(log.count("hook.toBoudou"), 0);
}

TEST_F(GameDayTest, HalfHoursAskForMissionsButNotAt1300) {
    startDay();
    tickUntil(12, 0);
    log.clear();
    tickUntil(12, 30);
    // take() empties the log as it reads it, so each of these expectations covers only the time
    // since the one before. The order counts too: the day mission is asked for first.
    EXPECT_EQ(only(take(), {"hook.newDayMissionCheck", "hook.NewMissionCheck"}),
              (Calls{"hook.newDayMissionCheck", "hook.NewMissionCheck"}));
    EXPECT_FALSE(runtime->find("main.game.skip_btn")->visible);
    tickUntil(13, 0);
    EXPECT_EQ(only(take(), {"hook.newDayMissionCheck", "hook.NewMissionCheck"}), Calls{});
    EXPECT_TRUE(runtime->find("main.game.skip_btn")->visible);
    // Makes the day check report a raised mission. That ends the half hour's asking, so the second
    // check must not appear.
    scene->dayMissionRaised = true;
    tickUntil(13, 30);
    EXPECT_EQ(only(take(), {"hook.newDayMissionCheck", "hook.NewMissionCheck"}), Calls{"hook.newDayMissionCheck"});
    // While busy nothing is asked.
    parts->field->smoking = true;
    tickUntil(14, 0);
    EXPECT_EQ(only(take(), {"hook.newDayMissionCheck", "hook.NewMissionCheck"}), Calls{});
    // Only the two ends are pinned here: no fade yet at 14:00, and a fade running at 16:00.
    EXPECT_FALSE(scene->isMusicFading());
    tickUntil(16, 0);
    EXPECT_TRUE(scene->isMusicFading());
}

// Each case but the last has a single thing that stops the skip, so a failure points at its cause.
// At 13:00 and 13:59 the minute alone stops it, while 13:01 goes through.
struct SkipCase {
    const char* name;
    int32_t minute;  // at 13:mm
    bool paused, popupInFront, tutorialShown;
    bool skips;
};

TEST_F(GameDayTest, TheSkipButtonJumpsTo1659OnlyWhenNothingHoldsTheDay) {
    const std::vector<SkipCase> cases = {
        {"13:00", 0, false, false, false, false},
        {"13:59", 59, false, false, false, false},
        {"paused", 1, true, false, false, false},
        {"a popup in front", 1, false, true, false, false},
        {"a tutorial shown", 1, false, false, true, false},
        {"13:01", 1, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startDay();
        tickUntil(13, c.minute);
        if (c.paused) scene->pauseON();
        if (c.popupInFront) scene->setMyThread(parts->status.get());
        parts->tutorial->visible = c.tutorialShown;
        scene->onSkipButton();
        TimeKeeper& k = *scene->timeKeeper();
        // A refused press must leave the clock where it stood, as 1300 + 59 = 1359 in the second
        // case.
        EXPECT_EQ(k.getHour() * 100 + k.getMinute(), c.skips ? 1659 : 1300 + c.minute);
    }
}

TEST_F(GameDayTest, TheSkipButtonsTapEndsTheDayAtTheNextMinuteWithTheIncomeToppedUp) {
    startDay();
    tickUntil(13, 1);
    log.clear();
    // Goes through the runtime's tap instead of calling onSkipButton, so the button's own wiring
    // is covered as well. The jump leaves the clock at 16:59, one minute short of the day's end.
    ASSERT_TRUE(runtime->tap("main.game.skip_btn"));
    EXPECT_EQ(scene->timeKeeper()->getHour(), 16);
    tickUntil(17, 0);
    EXPECT_TRUE(log.has("hook.topUpIncome"));
    EXPECT_EQ(log.count("hook.money_loop"), 1);  // the minutes in between are skipped
}

TEST_F(GameDayTest, TheDayEndsWithTheResultThenTheLevelUpThenTheChecksThenTheNight) {
    startDay();
    scene->onDailyExp = [this] { scene->call_Levelup(); };  // the day's experience fills the gauge
    bool completed = false;
    // The end-of-day check is asked again after the completion dialog hands back. Reporting a
    // mission only the first time lets that second ask return false and the night begin; returning
    // true each time would keep placing the dialog.
    scene->onCheck = [&](bool endOfDay) {
        if (!endOfDay || completed) return false;
        completed = true;
        scene->placeMissionComplete(*parts->complete);
        return true;
    };
    // A riot, a front panel and a running help are left open on purpose, so that the calls
    // expected below show the day end closing them, and in which order.
    scene->riot = true;
    scene->setMyThread(parts->status.get());
    parts->help->run();
    scene->ForcedCallResult();
    log.clear();
    services->log.clear();
    tickUntil(17, 0);
    EXPECT_EQ(main->_save->days(), 2);
    EXPECT_EQ(num("days"), 2);
    EXPECT_EQ(main->sound->mainSoundFlg, 98);
    EXPECT_FALSE(scene->isMusicFading());
    EXPECT_TRUE(scene->chapters().dayEnd().visible);
    EXPECT_EQ(only(take(), {"hook.toBoudouEnd", "field.dayEnd", "help.shutdown", "status.shutdown", "hook.topUpIncome",
                            "result.ad_reload", "hook.getDailyEXP"}),
              (Calls{"hook.toBoudouEnd", "field.dayEnd", "help.shutdown", "status.shutdown", "hook.topUpIncome",
                     "result.ad_reload", "hook.getDailyEXP"}));
    // The level-up raised by the day's experience queues behind the result. The array's order is
    // the order in which the two screens come to the front.
    ASSERT_EQ(scene->threadYoyakuArray().size(), 2u);
    EXPECT_EQ(scene->threadYoyakuArray()[0], parts->result.get());
    EXPECT_EQ(scene->threadYoyakuArray()[1], parts->levelup.get());
    // The day-end clip's end brings the result; the footer ad stops under it.
    for (int i = 0; i < 200 && scene->chapters().dayEnd().visible; ++i) runtime->stepFrames(1);
    EXPECT_EQ(scene->myThread(), parts->result.get());
    EXPECT_TRUE(services->log.has("fotter._stop"));
    log.clear();
    // The result screen's close takes two steps: it reports its end, then its finalize hands
    // control on to the next waiting screen. The tests below repeat the pair in this order.
    scene->notify_endResult();
    parts->result->finalize();
    EXPECT_EQ(scene->myThread(), parts->levelup.get());
    EXPECT_FALSE(scene->isNight());
    parts->levelup->finalize();
    EXPECT_EQ(scene->myThread(), parts->complete.get());
    parts->complete->finalize();
    EXPECT_TRUE(scene->isNight());
    EXPECT_EQ(only(take(), {"result.", "levelup.", "complete.", "hook.checkHeldMissions", "field.night"}),
              (Calls{"result.finalize", "levelup.run", "levelup.finalize", "hook.checkHeldMissions:end", "complete.run",
                     "complete.finalize", "hook.checkHeldMissions:end", "field.night"}));
    // The guard count becomes the new baseline by the time the night has begun; guard missions
    // measure later growth from it.
    EXPECT_EQ(main->_save->lastKanshuNum(), main->_save->kanshu_num());
    EXPECT_FALSE(scene->isAfterResult());
    EXPECT_TRUE(scene->chapters().standbyStart().visible);
}

TEST_F(GameDayTest, TheNightWaitsForPendingHandBackFunctions) {
    startDay();
    scene->ForcedCallResult();
    tickUntil(17, 0);
    for (int i = 0; i < 200 && scene->chapters().dayEnd().visible; ++i) runtime->stepFrames(1);
    // This function runs when the result closes and puts another screen in front. The night may be
    // decided only after such functions have run, or it would start underneath that screen.
    scene->addThreadEndFunction([this] { scene->setMyThread(parts->extended.get()); });
    scene->notify_endResult();
    parts->result->finalize();
    EXPECT_EQ(scene->myThread(), parts->extended.get());
    EXPECT_FALSE(scene->isNight());
    parts->extended->finalize();
    EXPECT_TRUE(scene->isNight());
}

// A mission completed while the day-end clip plays waits; the night starts only after it was
// shown.
TEST_F(GameDayTest, TheNightWaitsForADeferredDialogAndItOpensByDay) {
    startDay();
    scene->ForcedCallResult();
    tickUntil(17, 0);
    // The clip keeps the scene busy, and that is what makes the dialog placed next wait instead of
    // opening at once.
    ASSERT_TRUE(scene->isBusy());
    scene->placeMissionComplete(*parts->complete);
    ASSERT_TRUE(scene->hasDeferred());
    for (int i = 0; i < 200 && scene->chapters().dayEnd().visible; ++i) runtime->stepFrames(1);
    ASSERT_EQ(scene->myThread(), parts->result.get());
    scene->notify_endResult();
    parts->result->finalize();
    // For this moment nothing is in front, yet the dialog is still waiting and opens only on the
    // next frame. A check of the front screen alone would let the night start in this gap.
    EXPECT_EQ(scene->myThread(), nullptr);
    EXPECT_FALSE(scene->isNight());

    runtime->stepFrames(1);
    EXPECT_EQ(scene->myThread(), parts->complete.get());
    EXPECT_FALSE(scene->isNight());
    parts->complete->finalize();
    EXPECT_TRUE(scene->isNight());
    EXPECT_FALSE(scene->hasDeferred());
}

TEST_F(GameDayTest, AScreenLeftMidDayReopensAtTheNightBeforeWithThePaymentStanding) {
    toStandby();
    stock(3, 1, 1000);
    scene->payout = 300;
    decide();
    tickUntil(11, 0);
    restart();
    untilStarted();
    open();
    startScene();
    EXPECT_TRUE(scene->isNight());
    // The payout was saved at the day's start, 1000 - 300 = 700, but the day number moves on only
    // at the day's end. The same day 1 is therefore planned again with the money already spent.
    EXPECT_EQ(main->_save->money(), 700);
    EXPECT_EQ(main->_save->days(), 1);
}

TEST_F(GameDayTest, TheDayTutorialPausesAndStopsTheMissionsForTheDay) {
    toStandby();
    stock();
    // open() marks every scenario as done, so this one is made due after toStandby and before the
    // decision starts the day.
    parts->tutorial->done.erase("DAY");
    decide();
    endDayStartClip();
    EXPECT_TRUE(scene->isTutorialDay());
    EXPECT_TRUE(scene->isPause());
    EXPECT_TRUE(scene->timeKeeper()->isPaused());
    scene->tutorialClose(*parts->tutorial);
    parts->tutorial->visible = false;
    EXPECT_FALSE(scene->isPause());
    log.clear();
    tickUntil(9, 0);
    EXPECT_FALSE(log.has("hook.newDayMissionCheck"));
}

TEST_F(GameDayTest, TheDayEndTutorialFrom1000PausesAndItsCloseEndsTheDay) {
    startDay();
    parts->tutorial->done.erase("DAYEND");
    tickUntil(9, 30);
    EXPECT_FALSE(log.has("tutorial.run"));
    // Earlier half hours may have logged mission checks. Clearing here limits the absence expected
    // below to 10:00 itself.
    log.clear();
    tickUntil(10, 0);
    EXPECT_TRUE(log.has("tutorial.run"));
    EXPECT_TRUE(scene->isPause());
    EXPECT_FALSE(log.has("hook.newDayMissionCheck"));
    // The overlay closes, its scenario done, with the forced end of the day.
    parts->tutorial->visible = false;
    parts->tutorial->done.insert("DAYEND");
    // The forced end has to lift the tutorial's pause by itself, as tutorialClose is not called
    // here.
    scene->ForcedCallResult();
    EXPECT_FALSE(scene->isPause());
    tickUntil(17, 0);
    EXPECT_TRUE(scene->chapters().dayEnd().visible);
}

TEST_F(GameDayTest, APinchByDayPausesTheClockUntilItEnds) {
    startDay();
    // Two fingers start 100 apart and move out by 10 each per step, ending at 150 and 350, which
    // is where they are released.
    runtime->pressAt({200, 400}, 0);
    runtime->pressAt({300, 400}, 1);
    for (int i = 0; i < 6; ++i) {
        runtime->moveTo({200 - 10.0 * i, 400}, 0);
        runtime->moveTo({300 + 10.0 * i, 400}, 1);
        runtime->stepFrames(1);
    }
    EXPECT_TRUE(scene->isPause());
    EXPECT_TRUE(scene->timeKeeper()->isPaused());
    runtime->releaseAt({150, 400}, 0);
    runtime->releaseAt({350, 400}, 1);
    runtime->stepFrames(30);
    EXPECT_FALSE(scene->isPause());
}

}  // namespace
}  // namespace zelko::testing
