/*
 * Checks how the game scene raises, holds, clears and answers missions. Most tests start a day
 * while the scene's mission calls are still hooks, switch to its own ones, set the held list and
 * then call a check or an arrival. An arrival plays a clip and brings the talky bubble to the
 * front, and the bubble's finalize hands control back to the scene. Every opening makes a new
 * scene and new fakes but keeps the same save, so a loop over cases has to set again the saved
 * values it depends on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/missions/mission_factory.h"
#include "data/tables/table_row.h"
#include "game_scene_fixture.h"

namespace zelko::testing {
namespace {

// A held mission of a build type and target, as a table row would give it.
class HeldMission : public MissionData {
public:
    // Fills the mission's fields directly, so a test can pair any build type with any target
    // without needing a matching table row.
    HeldMission(std::string type, int32_t target) : MissionData(false, 1, 1, 0) {
        buildType = std::move(type);
        mokuhyouLv = target;
        hint = "ヒント";
        reward = 7;
    }
};

std::shared_ptr<MissionData> held(const std::string& type, int32_t target) {
    return std::make_shared<HeldMission>(type, target);
}

// The cost goes into its cell as whole-number text: 300.0 becomes "300", where to_string on the
// double itself would give "300.000000".
std::shared_ptr<SimpleMission> offer(double cost) {
    const TableRow row = TableRow::cells({"P", "ほうきがほしい", "EXP", std::to_string(static_cast<int>(cost)), "ありがてえ", "ちぇっ"});
    return std::make_shared<SimpleMission>(&row, 1, 1);
}

// Keeps the list's order, so comparing the result checks which missions are held and also their
// sequence.
std::vector<std::string> types(const std::vector<std::shared_ptr<MissionData>>& missions) {
    std::vector<std::string> t;
    for (const auto& m : missions) t.push_back(m->getBuildType());
    return t;
}

// The scene with its own missions; money and riots stay hooks.
class GameMissionTest : public GameSceneTest {
protected:
    // A day started with the food of the plan, the clock at 8:00.
    void dayWithFood(int32_t food) {
        toStandby();
        stock();
        decide(food, 1);
        endDayStartClip();
        // Switched on only once the day is running, so the checks made during its start stay hooks
        // and cannot raise or clear anything before the test begins.
        scene->ownMissions = true;
    }
    // Replaces the whole list, including whatever the new scene loaded from missions an earlier
    // case had saved.
    void hold(std::vector<std::shared_ptr<MissionData>> missions) { scene->setHeldMissions(std::move(missions)); }
    // The values are used up in the order given. Planning a day can draw as well, so a test
    // installs them right before the call it means to steer.
    void draws(std::vector<double> d) { runtime->setRandom(std::make_unique<ScriptedRandom>(std::move(d))); }
    // Frames until the arrival clips end and the bubble is in front.
    void untilBubble() {
        for (int i = 0; i < 400 && scene->myThread() != parts->talky.get(); ++i) runtime->stepFrames(1);
        ASSERT_EQ(scene->myThread(), parts->talky.get());
        EXPECT_FALSE(scene->isArriving());
    }
};

TEST_F(GameMissionTest, StoredMissionsLoadKeepingTheFirstOfEachBuildType) {
    // The entry object is started by hand because the save has to be filled before open() makes
    // the scene. The scene itself is never started here, so the missions must already be loaded on
    // opening.
    start();
    untilStarted();
    // Rows 1 and 2 are rooms, 6 a toilet, 36 a food.
    main->_save->missionSave({MissionFactory::getBuildMission(1, 1, 1), MissionFactory::getBuildMission(6, 1, 1),
                              MissionFactory::getBuildMission(2, 1, 1), MissionFactory::getBuildMission(36, 1, 1)});
    main->_save->_save();
    open();
    // Four missions were stored, but the second room is dropped and the others keep their stored
    // order.
    EXPECT_EQ(types(scene->heldMissions()), (std::vector<std::string>{"Room", "Toilet", "Food"}));
    EXPECT_EQ(scene->heldMissions()[0]->getMokuhyouLv(), 1);
}

TEST_F(GameMissionTest, TheDayMissionArrivesFromDayFourAimingPastTodayOncePerDay) {
    struct Case {
        int32_t day;
        bool dayMissionHeld;
        bool arrives;
        int32_t target;
    };
    // The expected target lies past the current day: 5 on day 4 and 7 on day 5. Day 3 is too
    // early, and on day 7 a day mission is already held, which blocks another.
    for (const Case& c : {Case{3, false, false, 0}, Case{4, false, true, 5}, Case{5, false, true, 7},
                          Case{7, true, false, 0}}) {
        SCOPED_TRACE(c.day);
        // A new scene for each case also brings a fresh daily check; within one scene the second
        // call would be refused.
        dayWithFood(1);
        main->_save->setDays(c.day);
        hold(c.dayMissionHeld ? std::vector<std::shared_ptr<MissionData>>{MissionFactory::getDayMission(3, 1)}
                              : std::vector<std::shared_ptr<MissionData>>{});
        const size_t before = scene->heldMissions().size();
        EXPECT_EQ(scene->newDayMissionCheck(), c.arrives);
        // The day's check is used up whatever it found.
        EXPECT_FALSE(scene->newDayMissionCheck());
        if (!c.arrives) {
            EXPECT_EQ(scene->heldMissions().size(), before);
            EXPECT_FALSE(scene->isArriving());
            continue;
        }
        ASSERT_EQ(scene->heldMissions().size(), 1u);
        EXPECT_EQ(scene->heldMissions()[0]->getMissionType(), "DAY");
        EXPECT_EQ(scene->heldMissions()[0]->getMokuhyouLv(), c.target);
        EXPECT_EQ(main->_save->loadMission().size(), 1u);  // saved on arrival
        // The bubble must show the very mission that is held, so the pointers are compared and not
        // just the contents.
        EXPECT_EQ(parts->talky->mission, scene->heldMissions()[0]);
        EXPECT_TRUE(scene->chapters().comingMission().visible);
        EXPECT_TRUE(scene->isPause());
        EXPECT_TRUE(scene->isHiddenButtons());
        untilBubble();
    }
}

TEST_F(GameMissionTest, AnAcknowledgedMissionShowsItsHintAndTheHandBackRunsTheCheck) {
    dayWithFood(1);
    const auto mission = held("Room", 1);
    scene->call_BuildMission(mission);
    scene->call_BuildMission(held("Toilet", 1));  // ignored while one arrives
    EXPECT_EQ(types(scene->heldMissions()), (std::vector<std::string>{"Room"}));
    untilBubble();
    log.clear();
    scene->added_buildMission(mission);
    EXPECT_TRUE(scene->chapters().hint().visible);
    EXPECT_FALSE(scene->isPause());
    // Has to be set before the bubble closes, since the hand-back's check reads the last command.
    // Deciding the plan left "Order" there, which would not match the room.
    scene->setLastCommandProperties("Room", 1);
    parts->talky->finalize();
    EXPECT_TRUE(scene->heldMissions().empty());
    EXPECT_EQ(parts->complete->mission, mission);
    EXPECT_EQ(scene->myThread(), parts->complete.get());
    EXPECT_EQ(main->_save->getMissionLog().Output().size(), 1u);  // the cleared room's line
    EXPECT_TRUE(main->_save->loadMission().empty());
}

TEST_F(GameMissionTest, ByDayTheFirstMissionOfTheLastCommandsTypeAndLevelIsCleared) {
    dayWithFood(1);
    // All three cases share this list, so a check that fails must leave it untouched for the next
    // one.
    hold({held("Toilet", 1), held("Room", 3), held("Study", 1)});
    struct Case {
        std::string command;
        int32_t lv;
        bool cleared;
    };
    // Type and level must both fit. Room 1 misses the level 3 target, and Toilet 2 shows that
    // going above a target of 1 does not count by day.
    for (const Case& c : {Case{"Room", 1, false}, Case{"Toilet", 2, false}, Case{"Room", 3, true}}) {
        SCOPED_TRACE(c.command + std::to_string(c.lv));
        scene->setLastCommandProperties(c.command, c.lv);
        EXPECT_EQ(scene->checkHeldMissions(false), c.cleared);
    }
    EXPECT_EQ(types(scene->heldMissions()), (std::vector<std::string>{"Toilet", "Study"}));
}

TEST_F(GameMissionTest, AtTheDaysEndEachBuildTypeIsClearedByItsRule) {
    struct Case {
        std::string type;
        int32_t target;
        std::function<void(SAVEDATA&)> state;
        bool cleared;
    };
    // Most rules come as a pair on either side of the limit. The plan's food is 2, so a Food
    // target of 2 clears and 3 does not; a REWARD of 99.9 is not rounded up to 100; Kanshu counts
    // growth since the baseline, 2 - 1 = 1 against 2 - 2 = 0. Room never clears here, as it
    // depends on a command given by day.
    const std::vector<Case> cases = {
        {"DAY", 5, [](SAVEDATA& s) { s.setDays(5); }, true},
        {"DAY", 5, [](SAVEDATA& s) { s.setDays(4); }, false},
        {"Food", 2, [](SAVEDATA&) {}, true},
        {"Food", 3, [](SAVEDATA&) {}, false},
        {"MONEY", 500, [](SAVEDATA& s) { s.setMoney(500); }, true},
        {"MONEY", 500, [](SAVEDATA& s) { s.setMoney(499); }, false},
        {"REWARD", 100, [](SAVEDATA& s) { s.setLastHistory(100.9); }, true},
        {"REWARD", 100, [](SAVEDATA& s) { s.setLastHistory(99.9); }, false},
        {"Kanshu", 1, [](SAVEDATA& s) { s.setLastKanshuNum(1), s.setKanshu(1, 2); }, true},
        {"Kanshu", 1, [](SAVEDATA& s) { s.setLastKanshuNum(2), s.setKanshu(1, 2); }, false},
        {"Room", 1, [](SAVEDATA&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + std::to_string(c.target));
        dayWithFood(2);
        c.state(*main->_save);
        const auto mission = held(c.type, c.target);
        // The Study mission stands first and fits no rule tested here, so the check has to look
        // past it, and it must still be held afterwards.
        hold({held("Study", 1), mission});
        log.clear();
        EXPECT_EQ(scene->checkHeldMissions(true), c.cleared);
        EXPECT_EQ(scene->heldMissions().size(), c.cleared ? 1u : 2u);
        EXPECT_EQ(parts->complete->mission == mission, c.cleared);
        EXPECT_EQ(log.count("complete.setCompleteBuildMission"), c.cleared ? 1 : 0);
    }
}

TEST_F(GameMissionTest, ARequestIsAnsweredYesOrNoThroughTheBubbleAndItsDialog) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        dayWithFood(1);
        // Set again on each pass, because the save outlives the scene and stock() has just put
        // 10000 in it.
        main->_save->setMoney(1000);
        const auto q = offer(300);
        scene->call_easyMission(q);
        EXPECT_EQ(parts->talky->request, q);
        EXPECT_TRUE(scene->chapters().youbouArrive().visible);
        // A request is never added to the held missions; it lives only in the bubble and its
        // dialog.
        EXPECT_TRUE(scene->heldMissions().empty());
        EXPECT_TRUE(scene->isPause());
        untilBubble();

        scene->call_easyDialog(q);
        EXPECT_EQ(parts->simpleDialog->request, q);
        EXPECT_TRUE(parts->simpleDialog->visible);
        EXPECT_EQ(scene->answeringRequest(), q);
        // The dialog opens over the bubble without taking its place in front, so it is still the
        // bubble that hands control back.
        EXPECT_EQ(scene->myThread(), parts->talky.get());

        if (yes)
            scene->simpleMissionYes(q);
        else
            scene->simpleMissionNo();
        // Either answer has to reach the bubble. Yes takes the cost, 1000 - 300 = 700, and records
        // it as spent; no leaves both amounts alone.
        EXPECT_TRUE(parts->talky->answered);
        EXPECT_EQ(main->_save->money(), yes ? 700 : 1000);
        EXPECT_EQ(scene->status().useMoney, yes ? 300 : 0);
        EXPECT_TRUE(scene->isPause());  // until the bubble hands back
        parts->talky->finalize();
        EXPECT_FALSE(scene->isPause());
        EXPECT_FALSE(scene->isHiddenButtons());
    }
}

TEST_F(GameMissionTest, TheHalfHoursRollRaisesABuildMissionOrARequestWithinTheDaysCaps) {
    struct Case {
        const char* name;
        int32_t hour;
        int32_t heldMissions;
        int32_t t;
        int32_t prisoners;
        const char* arrives;  // "mission", "request" or ""
        bool todaysFoodHeld = false;
    };
    // The roll's draw of 100 always fails; from 11:00 with nothing raised it counts as won.
    for (const Case& c : {Case{"before 11 the failed roll stops it", 10, 0, 1, 3, ""},
                          Case{"from 11 a build mission", 11, 0, 1, 3, "mission"},
                          Case{"from 11 a request", 11, 0, 2, 3, "request"},
                          Case{"eight held missions leave requests", 11, 8, 1, 3, "request"},
                          Case{"no prisoners, nothing", 11, 0, 1, 0, ""},
                          Case{"a food mission of today's food leaves requests", 11, 0, 1, 3, "request", true}}) {
        SCOPED_TRACE(c.name);
        dayWithFood(1);
        // The half hours passed on the way call the hooks instead, so nothing is raised before the
        // roll under test. The rule from 11:00 depends on that.
        scene->ownMissions = false;
        tickUntil(c.hour, 0);
        scene->ownMissions = true;
        main->_save->setPrisoner(1, c.prisoners);
        std::vector<std::shared_ptr<MissionData>> missions;
        for (int32_t i = 0; i < c.heldMissions; ++i) missions.push_back(held("Held" + std::to_string(i), 1));
        if (c.todaysFoodHeld) missions.push_back(held("Food", 1));
        hold(missions);
        // First the losing roll, then the kind: 1 asks for a build mission and 2 for a request.
        // Where a build mission is blocked, a 1 still ends in a request.
        draws({ScriptedRandom::forInt(100, 1, 100), ScriptedRandom::forInt(c.t, 1, 3), 0.0});
        log.clear();
        scene->NewMissionCheck();
        const std::string what = c.arrives;
        EXPECT_EQ(scene->isArriving(), !what.empty());
        EXPECT_EQ(scene->missionsRaisedToday(), what == "mission" ? 1 : 0);
        EXPECT_EQ(scene->requestsRaisedToday(), what == "request" ? 1 : 0);
        // Only a build mission makes the held list grow; a request is counted for the day but not
        // held.
        EXPECT_EQ(scene->heldMissions().size(), missions.size() + (what == "mission" ? 1 : 0));
    }
}

TEST_F(GameMissionTest, ATodaysFoodMissionBlocksBuildMissionsButTheRowsStillMoveTheGuardBaseline) {
    // Food matches the day's plan and blocks build missions, while Toilet does not. Both must end
    // with the same baseline, so the block may not skip the step that moves it.
    for (const char* heldType : {"Food", "Toilet"}) {
        SCOPED_TRACE(heldType);
        dayWithFood(1);
        scene->ownMissions = false;
        tickUntil(11, 0);
        scene->ownMissions = true;
        main->_save->setKanshu(1, 4);
        main->_save->setLastKanshuNum(0);
        hold({held(heldType, 1)});
        draws({ScriptedRandom::forInt(100, 1, 100), ScriptedRandom::forInt(1, 1, 3), 0.0});
        scene->NewMissionCheck();
        // The baseline goes from 0 to the 4 guards now employed, so later growth is counted from
        // 4.
        EXPECT_EQ(main->_save->lastKanshuNum(), 4);
    }
}

TEST_F(GameMissionTest, TheRollsChanceGrowsWithTheHoursSinceTheLastSuccess) {
    dayWithFood(1);
    scene->ownMissions = false;
    tickUntil(8, 0);
    // 8:00 is two hours after 6:00: 15 wins, 16 loses.
    draws({ScriptedRandom::forInt(16, 1, 100)});
    EXPECT_FALSE(scene->rotMission());
    draws({ScriptedRandom::forInt(15, 1, 100)});
    EXPECT_TRUE(scene->rotMission());
    EXPECT_EQ(scene->lastMissionHour(), 8);
    draws({0.0});
    EXPECT_FALSE(scene->rotMission());  // the same hour: no chance
}

TEST_F(GameMissionTest, TheMissionListOpensOnlyWhenNothingIsInFrontAndPausesByDay) {
    dayWithFood(1);
    hold({held("Room", 1)});
    // With the menu in front the click must change nothing; only after the menu hands back does
    // the same click open the list.
    scene->setMyThread(parts->menu.get());
    scene->onClickMission();
    EXPECT_EQ(scene->myThread(), parts->menu.get());
    parts->menu->finalize();
    scene->onClickMission();
    EXPECT_EQ(scene->myThread(), parts->missions.get());
    EXPECT_EQ(types(parts->missions->held), (std::vector<std::string>{"Room"}));
    EXPECT_TRUE(parts->missions->cleared.has_value());
    EXPECT_TRUE(scene->isPause());
}

}  // namespace
}  // namespace zelko::testing
