#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character_fixture.h"
#include "field/grid/field_geometry.h"
#include "scene/clock/time_schedule.h"
#include "support/fakes/scripted_random.h"

namespace zelko::testing {
namespace {

using field_geometry::SECTION_COLUMNS;
using field_geometry::SECTION_ROWS;

// Heads for the named area: the area's schedule time has come.
template <class T>
void headFor(CharacterFixture& f, T& c, const std::string& area, int32_t group = 1) {
    // The day has to start first: this puts the character on the clock, and clockTo ticks on from
    // 7:30. A name other than lunch or bath means free time, so "ground" waits for that hour.
    f.startDay(c, group);
    const auto& s = TimeSchedule::getInstance().getSchedule(group);
    const TimeObject t = area == "lunch" ? s.getEatTime() : area == "bath" ? s.getBathTime() : s.getFreeTime();
    f.clockTo(t.getHour(), t.getMinute());
}

TEST(CharacterAreaWalk, ADestinationInItsOwnSectionBecomesTheAreaAtOnceAndAWalkToADrawnCellStarts) {
    CharacterFixture f;
    f.mediator.areas.insert_or_assign("bath", mokutekichiData({10, 8}, 6, 5, "bath"));
    auto c = f.make("prison1", {2, 2});
    headFor(f, *c, "bath");
    ASSERT_TRUE(c->destination());
    // The draws are offsets from the area's corner (10, 8), 1 to 5 across and 1 to 4 down: 3 and 2
    // give the cell (13, 10).
    f.nine.runtime.setRandom(std::make_unique<ScriptedRandom>(
        std::vector<double>{ScriptedRandom::forInt(3, 1, 5), ScriptedRandom::forInt(2, 1, 4)}));
    c->move_next_loop();
    EXPECT_FALSE(c->destination());
    ASSERT_TRUE(c->currentArea());
    EXPECT_EQ(c->currentArea()->getName(), "bath");
    ASSERT_TRUE(c->isMoving());
    EXPECT_EQ(c->finder()->routeList().back().x, 13);
    EXPECT_EQ(c->finder()->routeList().back().y, 10);
}

TEST(CharacterAreaWalk, TheAreaIsTakenEvenWhenNoCellOfItCanBeReached) {
    CharacterFixture f;
    // Offsets in a 4 by 4 area run from 1 to 3, so walls on columns 11 to 13 and rows 9 to 11
    // close every cell that can be drawn.
    f.mediator.areas.insert_or_assign("bath", mokutekichiData({10, 8}, 4, 4, "bath"));
    for (int32_t y = 9; y <= 11; ++y)
        for (int32_t x = 11; x <= 13; ++x) f.wall(x, y);
    // The fixture built its walk map before these walls stood, so it is built again, and before
    // make gives the character its map.
    f.refreshMap();
    auto c = f.make("prison1", {2, 2});
    headFor(f, *c, "bath");
    c->move_next_loop();
    ASSERT_TRUE(c->currentArea());
    EXPECT_FALSE(c->destination());
    EXPECT_FALSE(c->isMoving());
}

TEST(CharacterAreaWalk, AfterTheDrawsItWalksToTheNearestOpenCellOfTheArea) {
    CharacterFixture f;
    // Of the nine cells a draw can give, only (13, 11) is left open, so it is the one the search
    // must find.
    f.mediator.areas.insert_or_assign("bath", mokutekichiData({10, 8}, 4, 4, "bath"));
    for (int32_t y = 9; y <= 11; ++y)
        for (int32_t x = 11; x <= 13; ++x)
            if (!(x == 13 && y == 11)) f.wall(x, y);
    f.refreshMap();
    auto c = f.make("prison1", {2, 2});
    headFor(f, *c, "bath");
    // Every draw lands on the wall at (11, 9).
    f.nine.runtime.setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{0.0}));
    c->move_next_loop();
    ASSERT_TRUE(c->isMoving());
    EXPECT_EQ(c->finder()->routeList().back().x, 13);
    EXPECT_EQ(c->finder()->routeList().back().y, 11);
}

TEST(CharacterAreaWalk, InTheMeetingRowButAnotherColumnItFirstWalksToTheMeetingCell) {
    CharacterFixture f;
    // Section 1's meeting cell is (1, 2); the destination lies in section 2.
    f.mediator.areas.insert_or_assign("lunch", mokutekichiData({SECTION_COLUMNS + 2, 3}, 5, 5, "lunch"));
    auto c = f.make("prison1", {9, 2});
    headFor(f, *c, "lunch");
    c->move_next_loop();
    ASSERT_TRUE(c->isMoving());
    EXPECT_EQ(c->finder()->routeList().back().x, 1);
    EXPECT_EQ(c->finder()->routeList().back().y, 2);
    EXPECT_FALSE(f.log.has("mediator.getRouteCache"));
    EXPECT_TRUE(c->destination());
}

TEST(CharacterAreaWalk, OnTheMeetingCellItWalksTheCachedHopTowardTheArea) {
    CharacterFixture f;
    // A section is 28 columns wide, so the area starts at column 58, in section 3, while the route
    // laid below is only the hop to section 2.
    f.mediator.areas.insert_or_assign("lunch", mokutekichiData({2 * SECTION_COLUMNS + 2, 3}, 5, 5, "lunch"));
    // Section 2's meeting cell is (2, 4) of its own, (30, 4) on the field.
    for (int32_t x = 2; x <= 30; ++x) f.mediator.route.emplace_back(x, x < 30 ? 2 : 4, 0);
    auto c = f.make("prison1", {1, 2});
    headFor(f, *c, "lunch");
    c->move_next_loop();
    EXPECT_EQ(f.log.count("mediator.getRouteCache"), 1);
    ASSERT_TRUE(c->isMoving());
    // One for each x from 2 to 30; the cell the character stands on is not in the route.
    EXPECT_EQ(c->finder()->routeList().size(), 29u);
    EXPECT_TRUE(c->finder()->isTweenning());
}

TEST(CharacterAreaWalk, AnEmptyHopLeavesItWaitingOnTheMeetingCell) {
    CharacterFixture f;
    f.mediator.areas.insert_or_assign("lunch", mokutekichiData({SECTION_COLUMNS + 2, 3}, 5, 5, "lunch"));
    auto c = f.make("prison1", {1, 2});
    headFor(f, *c, "lunch");
    c->move_next_loop();
    // The empty route is not remembered: the second step asks again, hence the count of two.
    c->move_next_loop();
    EXPECT_EQ(f.log.count("mediator.getRouteCache"), 2);
    EXPECT_FALSE(c->isMoving());
    EXPECT_EQ(c->getMyPosition(), (CellPoint{1, 2}));
}

TEST(CharacterAreaWalk, CrossesSectionsHopByHopAndEndsInTheArea) {
    CharacterFixture f;
    // Section 1's meeting cell (1, 2), section 4's (4, 8) of its own: (4, 31) on the field.
    f.mediator.areas.insert_or_assign("ground", mokutekichiData({0, SECTION_ROWS + 10}, 6, 6, "ground"));
    // The route starts one cell past the meeting cell (1, 2), goes down column 1 to row 31 and
    // then right to (4, 31).
    for (int32_t y = 3; y <= 31; ++y) f.mediator.route.emplace_back(1, y, 0);
    f.mediator.route.emplace_back(2, 31, 0);
    f.mediator.route.emplace_back(3, 31, 0);
    f.mediator.route.emplace_back(4, 31, 0);
    auto c = f.make("prison1", {6, 6});
    headFor(f, *c, "ground");  // free time
    // Stops at the step that takes the area, which needs section 4 to be reached; the limit keeps
    // a stuck character from hanging the test.
    for (int i = 0; i < 1000 && !c->currentArea(); ++i) c->move_next_loop();
    ASSERT_TRUE(c->currentArea());
    EXPECT_EQ(c->currentArea()->getName(), "ground");
    EXPECT_EQ(f.log.count("mediator.getRouteCache"), 1);
    f.walk(*c);
    const CellPoint at = c->getMyPosition();
    // The area's corner is (0, 33) and it is 6 by 6, so offsets of 1 to 5 allow columns 1 to 5 and
    // rows 34 to 38.
    EXPECT_GE(at.x, 1);
    EXPECT_LE(at.x, 5);
    EXPECT_GE(at.y, SECTION_ROWS + 11);
    EXPECT_LE(at.y, SECTION_ROWS + 15);
}

struct HandOver {
    const char* area;
    const char* loop;  // "" for none
};

class CharacterHandOver : public ::testing::TestWithParam<HandOver> {};

TEST_P(CharacterHandOver, RunsTheBehaviourOfTheAreaItStandsIn) {
    CharacterFixture f;
    const std::string area = GetParam().area;
    // The schedule looks the area up under "lunch", but the area carries the name under test, so
    // each case is sent the same way at the same hour and only the name differs.
    f.mediator.areas.insert_or_assign("lunch", mokutekichiData({0, 0}, 8, 8, area));
    auto c = f.make("prison1", {3, 3});
    headFor(f, *c, "lunch");
    c->move_next_loop();
    f.walk(*c);
    // Drops the calls made on the way, since the whole log is compared below.
    f.log.clear();
    c->move_next_loop();
    c->move_next_loop();
    const std::string loop = GetParam().loop;
    const std::vector<std::string> want =
        loop.empty() ? std::vector<std::string>{} : std::vector<std::string>{"prison1." + loop, "prison1." + loop};
    EXPECT_EQ(f.log.calls, want);
}

INSTANTIATE_TEST_SUITE_P(Areas, CharacterHandOver,
                         ::testing::Values(HandOver{"bath", "basic_loop"}, HandOver{"factory", "basic_loop"},
                                           HandOver{"laundry", "basic_loop"}, HandOver{"sewing", "basic_loop"},
                                           HandOver{"ground", "basic_loop"}, HandOver{"lunch", "basic_loop"},
                                           HandOver{"electro", ""}, HandOver{"roof", ""}),
                         [](const auto& info) { return std::string(info.param.area); });

TEST(CharacterHandOver, InRiotModeItRunsTheRiotWanderInstead) {
    CharacterFixture f;
    auto c = f.make("prison1", {3, 3});
    headFor(f, *c, "lunch");
    c->move_next_loop();
    f.walk(*c);
    c->toBoudou();
    f.log.clear();
    c->move_next_loop();
    c->toBoudouEnd();
    c->move_next_loop();
    EXPECT_EQ(f.log.calls, (std::vector<std::string>{"prison1.boudou_loop", "prison1.basic_loop"}));
}

struct ScheduleCase {
    int32_t group;
    int32_t hour, minute;
    int32_t dailyWork;
    const char* destination;  // "" for no change
};

class CharacterSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(CharacterSchedule, AHalfHourOnAScheduleTimeSetsItsArea) {
    CharacterFixture f;
    const auto& k = GetParam();
    f.mediator.dailyWork = k.dailyWork;
    auto guard = f.make("police1", {3, 3});
    auto prisoner = f.make<WalkingPrisoner>("prison1", {4, 3});
    // The guard joins the clock before the prisoner, and the checks on the last log entry rely on
    // the prisoner being told last.
    f.startDay(*guard, k.group);
    f.startDay(*prisoner, k.group);
    f.clockTo(k.hour, k.minute);
    const std::string want = k.destination;
    if (want.empty()) {
        // 9:00 matches nothing; the destination of 8:00 is kept.
        EXPECT_EQ(f.log.calls.back(), "prison1.no change");
        ASSERT_TRUE(prisoner->destination());
        EXPECT_EQ(prisoner->destination()->getName(), "lunch");
        return;
    }
    EXPECT_EQ(f.log.calls.back(), "prison1.schedule changed");
    ASSERT_TRUE(prisoner->destination());
    ASSERT_TRUE(guard->destination());
    EXPECT_EQ(prisoner->destination()->getName(), want);
    // Free time: the guard goes to the ground, the prisoner to the power plant.
    EXPECT_EQ(guard->destination()->getName(), want == "electro" ? "ground" : want);
}

INSTANTIATE_TEST_SUITE_P(
    Times, CharacterSchedule,
    ::testing::Values(ScheduleCase{1, 8, 0, 1, "lunch"}, ScheduleCase{1, 10, 30, 1, "laundry"},
                      ScheduleCase{1, 10, 30, 2, "sewing"}, ScheduleCase{1, 10, 30, 3, "factory"},
                      ScheduleCase{1, 12, 0, 1, "bath"}, ScheduleCase{1, 15, 0, 1, "electro"},
                      ScheduleCase{1, 16, 30, 1, "ground"}, ScheduleCase{2, 8, 0, 1, "bath"},
                      ScheduleCase{3, 8, 0, 2, "sewing"}, ScheduleCase{1, 9, 0, 1, ""}),
    [](const auto& info) {
        // 10:30 in group 1 with work 2 gives "Group1At1030Work2To_sewing"; an empty destination
        // becomes "Nowhere".
        const ScheduleCase& c = info.param;
        const std::string to = *c.destination ? c.destination : "Nowhere";
        return "Group" + std::to_string(c.group) + "At" + std::to_string(c.hour * 100 + c.minute) + "Work" +
               std::to_string(c.dailyWork) + "To_" + to;
    });

TEST(CharacterSchedule, TheFinishTimeIsTakenAtTheFirstHalfHour) {
    CharacterFixture f;
    auto c = f.make("prison1", {3, 3});
    f.startDay(*c);
    f.clockTo(16, 30);
    // Three cells to walk, so the character is still under way when the finish time comes.
    ASSERT_TRUE(c->goTo(6, 3));
    c->move_next_loop();
    EXPECT_TRUE(c->isMoving());  // 16:30 is before the finish
    f.clockTo(17, 0);
    // Taken before one more step, so an equal value after it shows that the walk has stopped
    // midway.
    const double x = c->x;
    c->move_next_loop();
    EXPECT_EQ(c->x, x);
}

}  // namespace
}  // namespace zelko::testing
