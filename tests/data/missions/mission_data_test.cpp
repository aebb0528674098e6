/*
 * Checks the mission records that MissionFactory builds from the fixture's tables: their rewards,
 * the conditions under which canCompleteChecker accepts them, and their texts with placeholders
 * filled in. Factory calls take a row number counted from 1, then any target value, then the
 * numbers of the possible speakers. A test sets the fields of the fake save and passes it to the
 * record with each question. Jail and food limits come from UnlockStatusManager instead, and the
 * reward percentages from scripted draws.
 */
#include "data/missions/mission_data.h"

#include <gtest/gtest.h>

#include "data/missions/mission_factory.h"
#include "data/unlocks/unlock_status_manager.h"
#include "mission_fixture.h"

namespace zelko::testing {
namespace {

using MissionRewardTest = MissionTest;

TEST_F(MissionRewardTest, RewardsFollowTheTargetTypeAtMust600And601) {
    struct Case {
        int32_t lv;        // must 600 at 1, 601 at 2
        int32_t percent;   // the 70..150 draw
        bool day;
        // Counted in the day table when `day` is set, otherwise in the build table.
        int32_t row;
        int32_t want;
    } cases[] = {
        {1, 100, false, 1, 100},  // Food: ceil(600 / 6 × 1)
        {1, 100, false, 2, 150},  // Room: ceil(600 / 4 × 1)
        {1, 100, true, 1, 150},   // DAY
        {1, 100, false, 4, 50},   // Kanshu: ceil(600 / 12)
        {1, 150, false, 2, 225},  // Room at 1.5
        {2, 70, false, 1, 71},    // Food: 601 / 6 × 0.7 = 70.12 rounds up
        {1, 150, false, 6, 112},  // BIRD: 600 / 8 × 1.5 = 112.5, cut
        {1, 100, false, 5, 0},    // MONEY
    };
    for (const auto& c : cases) {
        save.lv = c.lv;
        // One draw is enough, because each case builds a new record and asks it for its reward
        // once.
        drawPercents({c.percent});
        auto m = c.day ? MissionFactory::getDayMission(c.row, 1) : MissionFactory::getBuildMission(c.row, 1, 1);
        EXPECT_EQ(m->getReward(save), c.want) << m->getBuildType() << " lv " << c.lv << " draw " << c.percent;
    }
}

// The draw is taken for every target type, also where the reward does not use it, so the
// sequence of random draws does not depend on the mission.
TEST_F(MissionRewardTest, ContainRewardIsTheExperienceBaseWhateverTheDraw) {
    save.violence = 37;
    drawPercents({150});
    auto m = MissionFactory::getContainMission(1, 2);
    EXPECT_EQ(m->getMissionType(), "CONTAIN");
    // Applying the draw would turn 37 into 55.5, so an unchanged 37 with one draw counted shows it
    // was taken and then ignored.
    EXPECT_EQ(m->getReward(save), 37);
    EXPECT_EQ(draws, 1);
}

TEST_F(MissionRewardTest, ANonZeroRewardIsKeptAndZeroIsDrawnAgain) {
    drawPercents({100, 150});
    auto room = MissionFactory::getBuildMission(2, 1, 1);
    EXPECT_EQ(room->getReward(save), 150);
    save.lv = 3;
    // The first answer was 600 / 4 at 100 percent. Working it out again would use 700 for level 3
    // and take the second draw, so both the value and the count of draws would change.
    EXPECT_EQ(room->getReward(save), 150);
    EXPECT_EQ(draws, 1);

    auto money = MissionFactory::getBuildMission(5, 1, 1);
    EXPECT_EQ(money->getReward(save), 0);
    EXPECT_EQ(money->getReward(save), 0);
    // One draw for the room and one for each of the two money calls: a reward of 0 is not told
    // apart from one not yet worked out.
    EXPECT_EQ(draws, 3);
}

// For these targets the check passes in a window of days that has closed by the target day itself.
// Row 3 pins both edges, opening at day 70 and shut at day 100; rows 1 and 2 pin only the closing
// side closely.
TEST_F(MissionTest, DayFilterTable) {
    struct Case {
        int32_t row, day;
        bool want;
    } cases[] = {
        {2, 5, false}, {2, 9, true},   {2, 30, false},                                    // target 30
        {3, 69, false}, {3, 70, true}, {3, 99, true}, {3, 100, false}, {3, 9, false},    // target 100
        {1, 1, false}, {1, 9, true},   {1, 10, false},                                    // target 10
    };
    for (const auto& c : cases) {
        save.day = c.day;
        auto m = MissionFactory::getDayMission(c.row, 1);
        EXPECT_EQ(m->canCompleteChecker(save), c.want) << "target " << m->getMokuhyouLv() << " day " << c.day;
    }
}

TEST_F(MissionTest, TargetBelow10IsOfferedFromTheFirstDay) {
    // A day-mission row of target 8 offered on day 1.
    resetMasterData([](std::string_view name) {
        // The other tables come back empty, so this row is the only mission data. The tables must
        // be replaced before the factory is asked for the record.
        return name == "dayMissionDB" ? std::string("K,日,ヒント,DAY,8,八日,やった") : std::string();
    });
    save.day = 1;
    EXPECT_TRUE(MissionFactory::getDayMission(1, 1)->canCompleteChecker(save));
}

TEST_F(MissionTest, ContainRoomFoodAndOtherFilters) {
    auto contain = MissionFactory::getContainMission(1, 1);
    save.held = 19;
    EXPECT_TRUE(contain->canCompleteChecker(save));
    // The target is 20, and a mission already fulfilled is refused.
    save.held = 20;
    EXPECT_FALSE(contain->canCompleteChecker(save));

    auto room = MissionFactory::getBuildMission(2, 1, 1);  // Room, target 3
    auto food = MissionFactory::getBuildMission(1, 1, 1);  // Food 2
    UnlockStatusManager::getInstance().setMyJailLv(1);     // jail limit 2, food limit 1
    // Room asks for rank 3 against a limit of 2, and Food for 2 against a limit of 1. Both pass
    // once the limit equals the target.
    EXPECT_FALSE(room->canCompleteChecker(save));
    EXPECT_FALSE(food->canCompleteChecker(save));
    UnlockStatusManager::getInstance().setMyJailLv(3);     // jail limit 3, food limit 2
    EXPECT_TRUE(room->canCompleteChecker(save));
    EXPECT_TRUE(food->canCompleteChecker(save));

    EXPECT_TRUE(MissionFactory::getBuildMission(4, 1, 1)->canCompleteChecker(save));   // Kanshu
    EXPECT_TRUE(MissionFactory::getBuildMission(5, 1, 1)->canCompleteChecker(save));   // MONEY
    // The guard row above has the same target of 1 and passes, so it is the type that decides here
    // and not the number.
    EXPECT_FALSE(MissionFactory::getBuildMission(6, 1, 1)->canCompleteChecker(save));  // BIRD, target 1
    EXPECT_TRUE(MissionFactory::getBuildMission(7, 1, 1)->canCompleteChecker(save));   // Blank, target 0
}

TEST_F(MissionTest, ConditionPlaceholdersAreFilledOnceEach) {
    // The first XXX takes the room's name and ZZZ the target rank; the XXX at the end of the row's
    // text stays as it is.
    EXPECT_EQ(MissionFactory::getBuildMission(3, 1, 1)->getJouken(), "トイレをランク3にするXXX");
    EXPECT_EQ(MissionFactory::getBuildMission(4, 1, 1)->getJouken(), "看守を増やす");
    // The Food target of 2 selects the second row of foodMasta, which supplies the name.
    EXPECT_EQ(MissionFactory::getBuildMission(1, 1, 1)->getJouken(), "カレーを出す");
    // A DAY condition comes back as written: the target of 10 is not put into it.
    EXPECT_EQ(MissionFactory::getDayMission(1, 1)->getJouken(), "XXX日目");
}

TEST_F(MissionTest, SpeakerAndFieldsComeFromTheRow) {
    // The 7 is the prisoner's number and the 3 the guard's. The letter in the row's first column
    // chooses between them: K takes the guard's, P the prisoner's, and N neither, which gives 0.
    auto guard = MissionFactory::getBuildMission(2, 7, 3);
    EXPECT_TRUE(guard->isKanshu());
    EXPECT_EQ(guard->getCharNo(), 3);
    EXPECT_EQ(guard->getMissionType(), "BUILD");
    EXPECT_EQ(guard->getDataIndex(), 2);
    EXPECT_EQ(guard->getNaiyou(), "牢屋");
    EXPECT_EQ(guard->getAfterTalk(), "どうも");
    EXPECT_FALSE(guard->getClearedFlg());
    EXPECT_EQ(MissionFactory::getBuildMission(1, 7, 3)->getCharNo(), 7);   // "P"
    EXPECT_EQ(MissionFactory::getBuildMission(5, 7, 3)->getCharNo(), 0);   // "N"
    EXPECT_EQ(MissionFactory::getDayMission(1, 4)->getCharNo(), 4);

    // Built directly and not through the factory, this record answers with empty text and 0
    // instead of failing.
    MissionData none(false, 1, 1, 0);
    EXPECT_EQ(none.getNaiyou(), "");
    EXPECT_EQ(none.getMokuhyouLv(), 0);
}

TEST_F(MissionTest, MoneyRecordFillsItsTemplatesAnew) {
    auto m = MissionFactory::getMoneyMission(1, 5000, 2, 3);
    EXPECT_EQ(m->getMissionType(), "MONEY");
    EXPECT_EQ(m->getDataIndex(), 1);
    EXPECT_EQ(m->getMokuhyouLv(), 5000);
    EXPECT_EQ(m->getHint(), "5000円ためよう");
    EXPECT_EQ(m->getJouken(), "所持金5000円以上XXX");
    // The new amount has to go into the stored template, since the text already filled with 5000
    // has no placeholder left at that spot.
    m->setMokuhyouValue(7000);
    EXPECT_EQ(m->getHint(), "7000円ためよう");
    EXPECT_EQ(m->getJouken(), "所持金7000円以上XXX");

    auto r = MissionFactory::getRewardMission(1, 300, 2, 3);
    EXPECT_EQ(r->getMissionType(), "REWARD");
    EXPECT_EQ(r->getJouken(), "売上300円");
    // The amount of 300 is a sales target and does not become the reward.
    EXPECT_EQ(r->getReward(save), 0);
}

TEST_F(MissionTest, RequestRewards) {
    save.lv = 3;  // must 700
    auto exp = MissionFactory::getSimpleMission(1, 4, 5);
    EXPECT_TRUE(exp->isPrisoner());
    EXPECT_EQ(exp->getCharNo(), 4);
    EXPECT_DOUBLE_EQ(exp->getCost(), 1000);
    EXPECT_EQ(exp->getReward(save), 39);  // ceil(4 + 20) + 15
    save.lv = 1;
    EXPECT_EQ(exp->getReward(save), 39);  // kept

    // The cost column gives one point less per full hundred, cut towards zero: 350 answers -3, and
    // 99 on the next line answers 0.
    EXPECT_EQ(MissionFactory::getSimpleMission(2, 4, 5)->getReward(save), -3);
    EXPECT_EQ(MissionFactory::getSimpleMission(3, 4, 5)->getReward(save), 0);
    EXPECT_EQ(MissionFactory::getSimpleMission(3, 4, 5)->getYesTalk(), "はい");
}

}  // namespace
}  // namespace zelko::testing
