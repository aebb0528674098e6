/*
 * Checks how a prisoner follows the one ahead of it in a guard's line, and what it does when it
 * cannot. The guard comes from the mediator, the order and line index come through
 * `updateMyByPolice`, and each `move_next_loop` then acts on them. The goal is taken from the
 * guard's recorded step, so a test must record one before the prisoner has anywhere to go. The
 * last tests cover the fallback walks after a failed search, with scripted draws fixing their
 * goals.
 */
#include <gtest/gtest.h>

#include "people/guard/guard.h"
#include "prisoner_fixture.h"

namespace zelko::testing {
namespace {

// A guard on (20, 12) as the one ahead of the prisoner at index 0 of its line.
struct LineFixture : PrisonerFixture {
    std::shared_ptr<Guard> guard = std::make_shared<Guard>(*nine.sheet, 30, "police1");

    LineFixture() {
        layer->addChild(guard);
        guard->warp(20, 12);
        mediator.police = guard.get();
    }
    // Index 0 puts the prisoner directly behind the guard. The guard is fetched before the order
    // is given, so that FOLLOW has someone to follow.
    std::shared_ptr<Inmate> inLine(const std::string& name, CellPoint at, int32_t index = 0) {
        auto p = make(name, at);
        p->getMyPolice();
        p->updateMyByPolice(Police::FOLLOW, index);
        return p;
    }
    // The guard's latest step was one cell to the right: the cell behind it is (19, 12).
    void guardStepped() { guard->GetNewMemento(21, 12); }
};

TEST(PrisonerLine, AtTheDayStartItTakesItsGuardAndGoesToItsJailOrAnywhereWithoutOne) {
    for (const bool jail : {true, false}) {
        LineFixture f;
        f.mediator.hasJail = jail;
        auto p = f.make("prison1", {3, 3});
        p->notify_dayStart();
        EXPECT_EQ(p->myPolice(), f.guard.get());
        EXPECT_EQ(f.log.count("mediator.putInPrison prison1"), 1);
        // The jail is tried in both cases; the random place is used only when that try fails.
        EXPECT_EQ(f.log.count("mediator.randomPut prison1"), jail ? 0 : 1);
    }
}

TEST(PrisonerLine, BehindAGuardThatHasNotSteppedItWaitsThenWalksToTheCellBehindIt) {
    LineFixture f;
    auto p = f.inLine("prison1", {15, 12});
    // Ten steps show that it keeps waiting, not merely that it starts a step late.
    for (int i = 0; i < 10; ++i) p->move_next_loop();
    EXPECT_FALSE(p->isMoving());
    EXPECT_EQ(p->getMyPosition(), (CellPoint{15, 12}));
    f.guardStepped();
    p->move_next_loop();
    ASSERT_TRUE(p->isMoving());
    EXPECT_EQ(f.goal(*p), (CellPoint{19, 12}));
    f.walk(*p);
    EXPECT_EQ(p->getMyPosition(), (CellPoint{19, 12}));
    EXPECT_EQ(p->order(), Police::FOLLOW);
}

TEST(PrisonerLine, InLineTheGlideAdvancesOncePerStepOnItsOwnTwice) {
    LineFixture f;
    f.guardStepped();
    auto inLine = f.inLine("prison1", {15, 12});
    auto free = f.make("prison2", {15, 14});
    free->updateMyByPolice(Police::FREE, 0);
    // A middle draw: five glide frames a cell, six points a frame.
    f.draws({0.5});
    inLine->move_next_loop();
    ASSERT_TRUE(free->goTo(19, 14));
    // Both positions are read once the walks are under way, so the differences hold one step of
    // gliding each. A cell of 30 points in five frames gives 6 a frame: one frame in line, two on
    // its own.
    const double a = inLine->x, b = free->x;
    inLine->move_next_loop();
    free->move_next_loop();
    EXPECT_DOUBLE_EQ(inLine->x - a, 6);
    EXPECT_DOUBLE_EQ(free->x - b, 12);
}

TEST(PrisonerLine, WithoutAGuardOrAnyoneAheadItGoesOnItsOwnAndWithoutAnOrderItStands) {
    struct Case {
        bool guard;
        int32_t order, index;
        int32_t after;
    };
    // Index 3 has a guard but nobody ahead in the line, so it ends as FREE just as without a
    // guard. Order 0 is left as it is. None of the three starts walking in that same step.
    for (const Case c : {Case{false, Police::FOLLOW, 0, Police::FREE}, Case{true, Police::FOLLOW, 3, Police::FREE},
                         Case{true, 0, 0, 0}}) {
        LineFixture f;
        f.guardStepped();
        if (!c.guard) f.mediator.police = nullptr;
        auto p = f.make("prison1", {15, 12});
        p->getMyPolice();
        p->updateMyByPolice(c.order, c.index);
        p->move_next_loop();
        EXPECT_EQ(p->order(), c.after) << c.guard << " " << c.index;
        EXPECT_FALSE(p->isMoving());
    }
}

TEST(PrisonerLine, TheGuardsOrderDropsTheWalk) {
    LineFixture f;
    f.guardStepped();
    auto p = f.inLine("prison1", {15, 12});
    p->move_next_loop();
    ASSERT_TRUE(p->finder()->haveList());
    // The route is gone as soon as the order arrives, with no step in between.
    p->updateMyByPolice(Police::FREE, 0);
    EXPECT_FALSE(p->finder()->haveList());
}

TEST(PrisonerLine, AFailedSearchWalksToADrawnCellFiveCellsTowardTheOneAhead) {
    struct Case {
        bool ahead;
        CellPoint at;
        int32_t dx, dy;
        CellPoint goal;
    };
    // The draws are added to a base cell. From (30, 20), five cells toward (19, 12) on each axis
    // give (25, 15), and (1, -2) makes it (26, 13). With nobody ahead the base is the prisoner's
    // own cell. In the last case (3, 65) with (-5, 5) would give (-2, 70), and the goal is brought
    // back to (2, 66).
    const Case cases[] = {
        {true, {10, 12}, 0, 0, {15, 12}},   // toward (19, 12) on the column only
        {true, {30, 20}, 1, -2, {26, 13}},  // back and up
        {false, {10, 10}, 2, -1, {12, 9}},  // around its own cell
        {false, {3, 70 - 5}, -5, 5, {2, 66}},
    };
    for (const Case& c : cases) {
        LineFixture f;
        f.guardStepped();
        auto p = c.ahead ? f.inLine("prison1", c.at) : f.make("prison1", c.at);
        f.draws({ScriptedRandom::forInt(c.dx, -5, 5), ScriptedRandom::forInt(c.dy, -5, 5), 0.5});
        p->searchFalse();
        ASSERT_TRUE(p->finder()->haveList()) << c.at.x << "," << c.at.y;
        EXPECT_EQ(f.goal(*p), c.goal) << c.at.x << "," << c.at.y;
    }
}

TEST(PrisonerLine, FallbackWalksThatFailTooStopAfterALimit) {
    PrisonerFixture f;
    // Walls on all four sides shut the prisoner in, so every search from (10, 10) fails.
    for (const CellPoint w : {CellPoint{9, 10}, CellPoint{11, 10}, CellPoint{10, 9}, CellPoint{10, 11}})
        f.cell(w.x, w.y, AStar::X);
    f.refreshMap();
    auto p = f.make("prison1", {10, 10});
    int taken = 0;
    // Every fallback draws (13, 13): open, but out of reach.
    f.nine.runtime.setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{ScriptedRandom::forInt(3, -5, 5)}, &taken));
    EXPECT_FALSE(p->goTo(20, 20));
    // Each fallback takes two draws, one per axis, and its own failed search leads to the next. As
    // the draws never change, only the limit ends the chain.
    EXPECT_EQ(taken, 2 * Inmate::FALLBACK_LIMIT);
    EXPECT_FALSE(p->finder()->haveList());
}

}  // namespace
}  // namespace zelko::testing
