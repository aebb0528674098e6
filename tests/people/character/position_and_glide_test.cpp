/*
 * Checks where a character stands and how it moves, from the cell under its centre through warps
 * and refused routes to the glide and the cell it leaves behind it. goTo sets a route and
 * move_next_loop carries it out, one frame's step per call, until isMoving turns false. The
 * arrival action comes one step after the last landing, so the tests step once more before they
 * count it. A changed map reaches the finder either at once through setMapNode or, after
 * updateMAP, at the character's next step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character_fixture.h"
#include "platform/time/clock.h"

namespace zelko::testing {
namespace {

TEST(CharacterPosition, TheCellUnderTheCentre) {
    CharacterFixture f;
    auto c = f.make("prison1", {0, 0});
    struct Case {
        double x;
        int32_t column;
    };
    // A centre exactly on a border belongs to the cell before it. The expected values follow
    // ceil(x / 30) - 1: 30 gives 0, 30.5 gives 1, 0 gives -1 and 2520 gives 83.
    for (Case k : {Case{30, 0}, Case{30.5, 1}, Case{0, -1}, Case{-12, -1}, Case{105, 3}, Case{2520, 83}}) {
        c->x = k.x;
        c->y = k.x;
        EXPECT_EQ(c->getMyPosition(), (CellPoint{k.column, k.column})) << k.x;
    }
}

TEST(CharacterPosition, AWarpPutsTheCentreOnTheCellAndDropsTheRoute) {
    CharacterFixture f;
    auto c = f.make("prison1", {3, 4});
    // The centre of a cell is cell * 30 + 15, so column 3 gives 105 and row 4 gives 135.
    EXPECT_EQ(c->x, 105);
    EXPECT_EQ(c->y, 135);
    EXPECT_EQ(c->getMyPosition(), (CellPoint{3, 4}));
    ASSERT_TRUE(c->goTo(9, 4));
    c->move_next_loop();
    c->warp(20, 21);
    EXPECT_FALSE(c->isMoving());
    EXPECT_EQ(c->x, 615);
    EXPECT_EQ(c->y, 645);
    // One more step shows that nothing of the old route to (9, 4) is picked up again.
    c->move_next_loop();
    EXPECT_EQ(c->getMyPosition(), (CellPoint{20, 21}));
}

TEST(CharacterPosition, StandingOnItsCellItRefusesToGoThereAndStaysPut) {
    CharacterFixture f;
    auto c = f.make("prison1", {7, 7});
    EXPECT_FALSE(c->goTo(7, 7));
    f.wall(8, 7);
    f.refreshMap();
    // Hands the finder the new map right away, so the next goTo already finds its target walled.
    c->setMapNode();
    EXPECT_FALSE(c->goTo(8, 7));
    for (int i = 0; i < 10; ++i) c->move_next_loop();
    EXPECT_FALSE(c->isMoving());
    EXPECT_EQ(c->x, 225);
    EXPECT_EQ(c->y, 225);
}

TEST(CharacterGlide, WalksCellByCellLandingOnEachCentreAndArrivesOnce) {
    CharacterFixture f;
    auto c = f.make("prison1", {5, 5});
    int arrivals = 0;
    c->setFinFunc([&] { ++arrivals; });
    ASSERT_TRUE(c->goTo(8, 5));
    std::vector<double> centres;
    std::vector<int> stepsPerCell;
    int steps = 0;
    while (c->isMoving()) {
        c->move_next_loop();
        ++steps;
        // No glide under way after a step means that the character has just landed, so its x must
        // be a cell centre, such as 6 * 30 + 15 = 195.
        if (!c->finder()->isTweenning()) {
            centres.push_back(c->x);
            stepsPerCell.push_back(steps);
            steps = 0;
            EXPECT_EQ(c->y, 165);
        }
    }
    EXPECT_EQ(centres, (std::vector<double>{195, 225, 255}));
    // 4 to 6 glide frames a cell, after the step that starts the cell (the first starts at once).
    ASSERT_EQ(stepsPerCell.size(), 3u);
    for (size_t i = 0; i < stepsPerCell.size(); ++i) {
        EXPECT_GE(stepsPerCell[i], i == 0 ? 4 : 5);
        EXPECT_LE(stepsPerCell[i], i == 0 ? 6 : 7);
    }
    EXPECT_EQ(arrivals, 0);
    // Moves the clock away from the landing time, so that arrivedAt can be seen to hold the time
    // of the arrival step.
    f.nine.runtime.advanceMs(500);
    c->move_next_loop();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(c->arrivedAt(), f.nine.runtime.clock().nowMs());
    // The action is used up by the first arrival; this second walk sets no new one, so the count
    // stays at 1.
    c->goTo(9, 5);
    f.walk(*c);
    c->move_next_loop();
    EXPECT_EQ(arrivals, 1);
}

TEST(CharacterGlide, NoStepAfterTheDaysFinishTimeHasBeenSeen) {
    CharacterFixture f;
    auto c = f.make("prison1", {5, 5});
    c->setKeeper(f.keeper);
    f.keeper.day_start();
    f.clockTo(17, 0);
    // The route is still accepted after the finish time; it is the step that does not move the
    // character.
    ASSERT_TRUE(c->goTo(8, 5));
    const double x = c->x;
    c->move_next_loop();
    EXPECT_EQ(c->x, x);
}

TEST(CharacterGlide, TheFinderTakesTheNewMapAtTheNextStepAfterACellChange) {
    CharacterFixture f;
    auto c = f.make("prison1", {5, 5});
    EXPECT_TRUE(c->finder()->canWalk(6, 5));
    f.wall(6, 5);
    f.refreshMap();
    c->updateMAP();
    EXPECT_TRUE(c->finder()->canWalk(6, 5));  // not before its own step
    c->move_next_loop();
    EXPECT_FALSE(c->finder()->canWalk(6, 5));
}

struct MementoCase {
    const char* name;
    CellPoint from, to, memento;
};

class CharacterMemento : public ::testing::TestWithParam<MementoCase> {};

TEST_P(CharacterMemento, IsTheCellBehindTheLatestStepKeptOnTheGrid) {
    CharacterFixture f;
    const auto& k = GetParam();
    auto c = f.make("police1", k.from);
    EXPECT_EQ(c->getMyMemento(), k.from);  // no step yet
    ASSERT_TRUE(c->goTo(k.to.x, k.to.y));
    // Read before any step is made: goTo alone already sets the direction that the memento depends
    // on.
    EXPECT_EQ(c->getMyMemento(), k.memento);
}

// The memento is the standing cell less the step's direction: going right from column 5 gives 5 -
// 1 = 4. Off the grid it is held at the edge, so column -1 becomes 0 and row 69 becomes 68.
INSTANTIATE_TEST_SUITE_P(Steps, CharacterMemento,
                         ::testing::Values(MementoCase{"right", {5, 5}, {6, 5}, {4, 5}},
                                           MementoCase{"left", {5, 5}, {4, 5}, {6, 5}},
                                           MementoCase{"down", {5, 5}, {5, 6}, {5, 4}},
                                           MementoCase{"up", {5, 5}, {5, 4}, {5, 6}},
                                           MementoCase{"rightFromColumn0", {0, 10}, {1, 10}, {0, 10}},
                                           MementoCase{"upFromTheLastRow", {10, 68}, {10, 67}, {10, 68}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterMemento, AFollowerWalkingToTheMementoOfTheOneAheadEndsRightBehindIt) {
    CharacterFixture f;
    auto leader = f.make("police1", {10, 10});
    auto follower = f.make("prison1", {6, 10});
    ASSERT_TRUE(leader->goTo(14, 10));
    int waits = 0;
    for (int i = 0; i < 200; ++i) {
        // The leader steps first, so the follower aims at the memento of this same frame.
        leader->move_next_loop();
        follower->move_next_loop();
        const CellPoint behind = leader->getMyMemento();
        if (follower->isMoving()) continue;
        // A leader without a direction answers its own cell, and a follower sent there would walk
        // into it. The goTo before the loop has already given a direction, so no wait is expected.
        if (behind == leader->getMyPosition()) {
            ++waits;
            continue;
        }
        follower->goTo(behind.x, behind.y);
    }
    EXPECT_EQ(leader->getMyPosition(), (CellPoint{14, 10}));
    // The leader ends on column 14 after walking right, so the cell behind it is 14 - 1 = 13.
    EXPECT_EQ(follower->getMyPosition(), (CellPoint{13, 10}));
    EXPECT_EQ(waits, 0);
}

}  // namespace
}  // namespace zelko::testing
