/*
 * Sends one prisoner of group 1 to the area its schedule names and checks what it does there: work
 * at a seat, rest, or wander. `clockTo` moves the schedule and `walk` brings the prisoner to its
 * cell, after which single `move_next_loop` calls show one decision at a time. Seat times run on
 * the runtime's milliseconds, not on the schedule clock, so `advanceMs` can end a rest without
 * changing the area. Scripted draws choose the cells.
 */
#include <gtest/gtest.h>

#include "prisoner_fixture.h"

namespace zelko::testing {
namespace {

// Group 1 works at 10:30 and has free time (at the power plant) at 15:00.
struct WorkCase {
    // `dailyWork` selects the work area at 10:30: 1 the laundry, 2 the sewing room, 3 the factory.
    // The power plant is reached through free time, so its case leaves it at 0.
    const char* area;
    int32_t dailyWork;
    int32_t hour, minute;
};

// A 2 by 2 area whose one inner cell (11, 9) is a seat.
void seatArea(PrisonerFixture& f, const char* name) {
    // Inner cells leave out the area's first column and row, so a 2 by 2 area at (10, 8) has just
    // (11, 9). The map is rebuilt from the sheet last, or the search would not know of the seat.
    f.mediator.areas.insert_or_assign(name, mokutekichiData({10, 8}, 2, 2, name));
    f.cell(11, 9, AStar::SIT);
    f.refreshMap();
}

TEST(PrisonerAreas, AtEachWorkSeatItWorksFiveSecondsThenStopsAndStartsAgainWhenItCannotLeave) {
    for (const WorkCase c : {WorkCase{"factory", 3, 10, 30}, WorkCase{"laundry", 1, 10, 30},
                             WorkCase{"sewing", 2, 10, 30}, WorkCase{"electro", 0, 15, 0}}) {
        PrisonerFixture f;
        seatArea(f, c.area);
        f.mediator.dailyWork = c.dailyWork;
        auto p = f.make("prison1", {13, 12});
        f.startDay(*p);
        f.clockTo(c.hour, c.minute);
        f.walk(*p);
        ASSERT_EQ(p->getMyPosition(), (CellPoint{11, 9})) << c.area;
        ASSERT_TRUE(p->currentArea());
        EXPECT_EQ(p->currentArea()->getName(), c.area);
        // Arriving does not start the work; the next step does, and tells the section which cell.
        p->move_next_loop();
        EXPECT_EQ(p->getStatus(), Inmate::isSit) << c.area;
        EXPECT_EQ(f.log.count("section.toAction 11 9"), 1) << c.area;
        // 4900 ms is just short of the five seconds, and the 100 ms below completes them.
        f.nine.runtime.advanceMs(4900);
        p->move_next_loop();
        EXPECT_FALSE(f.log.has("section.toActionStop 11 9")) << c.area;
        f.nine.runtime.advanceMs(100);
        p->move_next_loop();
        EXPECT_EQ(f.log.count("section.toActionStop 11 9"), 1) << c.area;
        EXPECT_EQ(p->getStatus(), Inmate::isNormal);
        // The only cell it can draw is its own: it stays, and starts and stops the seat again.
        p->move_next_loop();
        EXPECT_EQ(f.log.count("section.toAction 11 9"), 2) << c.area;
        EXPECT_EQ(f.log.count("section.toActionStop 11 9"), 2) << c.area;
    }
}

TEST(PrisonerAreas, AScheduleChangeStopsTheSeatAndDropsTheWalk) {
    PrisonerFixture f;
    seatArea(f, "factory");
    f.mediator.dailyWork = 3;
    auto p = f.make("prison1", {13, 12});
    f.startDay(*p);
    f.clockTo(10, 30);
    f.walk(*p);
    p->move_next_loop();
    ASSERT_EQ(p->getStatus(), Inmate::isSit);
    // No step follows the clock change and no seat time has passed, so the stop comes from the
    // schedule change itself.
    f.clockTo(12, 0);
    EXPECT_EQ(f.log.count("section.toActionStop 11 9"), 1);
    EXPECT_EQ(p->getStatus(), Inmate::isNormal);
    ASSERT_TRUE(p->destination());
    EXPECT_EQ(p->destination()->getName(), "bath");
}

TEST(PrisonerAreas, OnTheGroundAndInTheBathItRestsFiveSecondsOnASeatThenWandersOn) {
    for (const char* area : {"bath", "ground"}) {
        PrisonerFixture f;
        f.mediator.areas.insert_or_assign(area, mokutekichiData({10, 8}, 6, 5, area));
        f.cell(11, 9, AStar::SIT);
        f.refreshMap();
        auto p = f.make("prison1", {13, 12});
        f.startDay(*p);
        // Group 1 bathes at 12:00; its home time sends it to the ground.
        f.clockTo(area == std::string("bath") ? 12 : 16, area == std::string("bath") ? 0 : 30);
        // Every draw picks the area's first inner cell, the seat.
        f.draws({0.0});
        f.walk(*p);
        ASSERT_EQ(p->getMyPosition(), (CellPoint{11, 9})) << area;
        p->move_next_loop();
        EXPECT_FALSE(p->finder()->haveList()) << area;
        f.nine.runtime.advanceMs(5000);
        // Offsets 4 and 3 from the area's corner (10, 8) give (14, 11), the goal checked below.
        f.draws({ScriptedRandom::forInt(4, 1, 5), ScriptedRandom::forInt(3, 1, 4), 0.5});
        p->move_next_loop();
        ASSERT_TRUE(p->isMoving()) << area;
        EXPECT_EQ(f.goal(*p), (CellPoint{14, 11})) << area;
        EXPECT_FALSE(f.log.has("section.toAction 11 9"));
    }
}

TEST(PrisonerAreas, TheWanderWalksToADrawnCellOnlyWhenItIsWalkable) {
    struct Case {
        int32_t dx, dy;
        bool walks;
    };
    // Offsets count from (10, 8): (2, 2) is the open cell (12, 10), and (3, 1) is the wall set at
    // (13, 9).
    for (const Case c : {Case{2, 2, true}, Case{3, 1, false}}) {
        PrisonerFixture f;
        f.mediator.areas.insert_or_assign("bath", mokutekichiData({10, 8}, 6, 5, "bath"));
        f.cell(13, 9, AStar::X);
        f.refreshMap();
        auto p = f.make("prison1", {15, 12});
        f.startDay(*p);
        f.clockTo(12, 0);
        // To (11, 9), which it then draws again and so stays.
        f.draws({ScriptedRandom::forInt(1, 1, 5), ScriptedRandom::forInt(1, 1, 4), 0.0});
        f.walk(*p);
        ASSERT_EQ(p->getMyPosition(), (CellPoint{11, 9}));
        // This cell is no seat, so there is no rest to wait out and the next step draws at once.
        // The script must be replaced before that step, or it would draw (11, 9) again.
        f.draws({ScriptedRandom::forInt(c.dx, 1, 5), ScriptedRandom::forInt(c.dy, 1, 4), 0.5});
        p->move_next_loop();
        EXPECT_EQ(p->isMoving(), c.walks) << c.dx << "," << c.dy;
        // `goal` reads the last node of the route, so it is asked only when there is one.
        if (c.walks) { EXPECT_EQ(f.goal(*p), (CellPoint{10 + c.dx, 8 + c.dy})); }
    }
}

}  // namespace
}  // namespace zelko::testing
