#include <gtest/gtest.h>

#include "prisoner_fixture.h"

namespace zelko::testing {
namespace {

// A canteen at (10, 8), 6 by 5: its first inner cell (11, 9) a seat under a table, the tray
// counter at (13, 11) and the return at (15, 11). Every draw picks the seat.
struct Canteen : PrisonerFixture {
    std::shared_ptr<Inmate> p;

    Canteen() {
        mediator.areas.insert_or_assign("lunch", mokutekichiData({10, 8}, 6, 5, "lunch"));
        cell(11, 9, AStar::SIT);
        cell(11, 8, AStar::TABLE);
        cell(13, 11, AStar::GET_FOOD);
        cell(15, 11, AStar::TRUSH_FOOD);
        mediator.uketori = {13, 11};
        mediator.henkyaku = {15, 11};
        refreshMap();
        p = make("prison1", {14, 13});
        startDay(*p);
        draws({0.0});
        // Group 1 eats at 8:00.
        clockTo(8, 0);
    }
    // Steps until the condition holds (at most n steps).
    template <class Fn>
    void stepUntil(Fn done, int n = 400) {
        for (int i = 0; i < n && !done(); ++i) p->move_next_loop();
    }
    void toSeatWithTray() {
        stepUntil([this] { return p->haveKyushoku(); });
        stepUntil([this] { return p->getMyPosition() == CellPoint{11, 9} && !p->finder()->haveList(); });
    }
};

TEST(PrisonerMeal, ItFetchesATrayEatsAtTheTableAndHandsTheTrayBack) {
    Canteen f;
    // First the tray, at the counter.
    f.stepUntil([&] { return f.p->haveKyushoku(); });
    EXPECT_EQ(f.p->getMyPosition(), (CellPoint{13, 11}));
    EXPECT_EQ(f.log.count("mediator.call_Food"), 1);
    EXPECT_EQ(f.tray->myUser, f.p.get());
    // A carried tray does not show.
    EXPECT_FALSE(f.tray->visible);
    f.stepUntil([&] { return f.p->getMyPosition() == CellPoint{11, 9} && !f.p->finder()->haveList(); });
    f.p->move_next_loop();
    EXPECT_TRUE(f.tray->visible);
    EXPECT_EQ(f.tray->x, 11 * 30);
    EXPECT_EQ(f.tray->y, 8 * 30);
    EXPECT_EQ(f.tray->foodNo, -1);
    f.nine.runtime.advanceMs(3001);
    f.p->move_next_loop();
    EXPECT_EQ(f.tray->foodNo, 0);
    EXPECT_TRUE(f.tray->visible);
    f.nine.runtime.advanceMs(2000);
    f.p->move_next_loop();
    EXPECT_FALSE(f.tray->visible);
    EXPECT_FALSE(f.log.has("mediator.trush_Food"));
    // Then back to the return counter.
    f.p->move_next_loop();
    ASSERT_TRUE(f.p->isMoving());
    EXPECT_EQ(f.goal(*f.p), (CellPoint{15, 11}));
    f.stepUntil([&] { return !f.p->haveKyushoku(); });
    EXPECT_EQ(f.p->getMyPosition(), (CellPoint{15, 11}));
    EXPECT_EQ(f.log.count("mediator.trush_Food"), 1);
    EXPECT_FALSE(f.p->haveKyushoku());
    EXPECT_EQ(f.tray->myUser, nullptr);
    // One meal a day: it sits down again and stays.
    f.stepUntil([&] { return f.p->getMyPosition() == CellPoint{11, 9} && !f.p->finder()->haveList(); });
    for (int i = 0; i < 20; ++i) f.p->move_next_loop();
    f.nine.runtime.advanceMs(10000);
    for (int i = 0; i < 20; ++i) f.p->move_next_loop();
    EXPECT_EQ(f.p->getMyPosition(), (CellPoint{11, 9}));
    EXPECT_EQ(f.log.count("mediator.call_Food"), 1);
}

TEST(PrisonerMeal, AScheduleChangeHandsAHeldTrayBackWhereverThePrisonerIs) {
    Canteen f;
    f.stepUntil([&] { return f.p->haveKyushoku(); });
    ASSERT_TRUE(f.p->haveKyushoku());
    f.p->warp(40, 40);
    f.clockTo(10, 30);
    EXPECT_EQ(f.log.count("mediator.trush_Food"), 1);
    EXPECT_FALSE(f.p->haveKyushoku());
    EXPECT_FALSE(f.tray->visible);
    EXPECT_EQ(f.tray->myUser, nullptr);
}

TEST(PrisonerMeal, AScheduleChangeOnTheWayToTheCounterDropsTheTrayFetch) {
    Canteen f;
    f.stepUntil([&] { return f.p->finder()->haveList() && f.goal(*f.p) == CellPoint{13, 11}; });
    ASSERT_EQ(f.goal(*f.p), (CellPoint{13, 11}));
    f.clockTo(10, 30);
    // The next walk ends elsewhere and takes no tray.
    f.p->warp(11, 9);
    f.mediator.areas.insert_or_assign("bath", mokutekichiData({20, 8}, 4, 4, "bath"));
    f.clockTo(12, 0);
    for (int i = 0; i < 200; ++i) f.p->move_next_loop();
    EXPECT_FALSE(f.log.has("mediator.call_Food"));
}

TEST(PrisonerMeal, OnTheCounterAlreadyItTakesItsTrayAtOnce) {
    Canteen f;
    f.stepUntil([&] { return f.p->finder()->haveList() && f.goal(*f.p) == CellPoint{13, 11}; });
    f.p->warp(13, 11);
    f.p->move_next_loop();
    EXPECT_EQ(f.log.count("mediator.call_Food"), 1);
    EXPECT_TRUE(f.p->haveKyushoku());
    // The fetch planned before is not run again at a later arrival.
    for (int i = 0; i < 200; ++i) f.p->move_next_loop();
    EXPECT_EQ(f.log.count("mediator.call_Food"), 1);
}

TEST(PrisonerMeal, AtASeatWithoutATableTheTrayStaysHiddenAndTheMealRunsAllTheSame) {
    Canteen f;
    f.cell(11, 8, AStar::O);
    f.p->updateMAP();
    f.toSeatWithTray();
    f.p->move_next_loop();
    EXPECT_FALSE(f.tray->visible);
    f.nine.runtime.advanceMs(5000);
    f.p->move_next_loop();
    f.p->move_next_loop();
    ASSERT_TRUE(f.p->isMoving());
    EXPECT_EQ(f.goal(*f.p), (CellPoint{15, 11}));
}

}  // namespace
}  // namespace zelko::testing
