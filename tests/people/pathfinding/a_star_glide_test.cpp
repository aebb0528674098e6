/*
 * Follows a character frame by frame as the finder carries it along a route. Each AStar_loop call
 * starts a cell's glide, moves the walker on, or ends the route and calls moveFinish. A cell takes
 * five frames plus a random offset of -1, 0 or 1, so the tests script the draws to know each
 * position exactly. Cells are 30 wide and a walker stands at the centre, hence 15, 45, 75 and 105.
 */
#include <gtest/gtest.h>

#include "map_text.h"
#include "people/pathfinding/a_star.h"
#include "platform/base/game_error.h"
#include "platform/runtime/headless_runtime.h"
#include "support/fakes/people/fake_walker.h"
#include "support/fakes/scripted_random.h"

namespace zelko {
namespace {

using testing::FakeWalker;
using testing::mapFromText;
using testing::ScriptedRandom;

// A finder on an open strip, its character stepped once per runtime frame on the virtual clock.
struct Glide : ::testing::Test {
    rt::HeadlessRuntime rt;
    FakeWalker walker;
    AStar star{30, &walker};
    std::shared_ptr<WalkMap> map = mapFromText({"00000000", "00000000"});
    // Declared last and so destroyed first, before the finder that its handler calls.
    rt::Subscription frames;

    void SetUp() override {
        star.setMapNode(map);
        walker.placeAt(0, 0);
        frames = rt.frames().listen(rt::kEnterFrame, [this](rt::Event&) { star.AStar_loop(); });
    }
    // Draws that make the per-cell frame offsets these values (-1, 0 or 1).
    void offsets(std::vector<int> ks) {
        // An offset is added to five frames, so -1 means 4 and 1 means 6. One value also serves a
        // longer route: offsets({1}) gives both cells of the cached route six frames.
        std::vector<double> draws;
        for (int k : ks) draws.push_back(ScriptedRandom::forInt(k, -1, 1));
        rt.setRandom(std::make_unique<ScriptedRandom>(draws));
    }
    rt::Point pos() const { return {walker.body.x, walker.body.y}; }
};

TEST_F(Glide, EachCellTakesFourFiveOrSixFramesInQuickModeToo) {
    for (bool quick : {false, true}) {
        SCOPED_TRACE(quick);
        // Both rounds share one walker and one finder, so the position and the finish count are
        // put back first.
        walker.placeAt(0, 0);
        walker.finishes = 0;
        star.QuickMode = quick;
        offsets({-1, 0, 1});
        ASSERT_TRUE(star.gotoRoute(3, 0));  // the first step starts in this call
        EXPECT_TRUE(star.startFlg());
        const int frames[] = {4, 5, 6};
        for (int cell = 0; cell < 3; ++cell) {
            double from = pos().x, to = (cell + 1) * 30 + 15;
            for (int f = 1; f <= frames[cell]; ++f) {
                rt.stepFrames(1);
                // The glide is even: with 4 frames the first cell runs through 22.5, 30, 37.5 and
                // 45.
                EXPECT_DOUBLE_EQ(pos().x, from + (to - from) * f / frames[cell]) << "cell " << cell << " frame " << f;
                EXPECT_EQ(pos().y, 15);
            }
            // Arriving ends the glide but not the route. Even at the last cell, moveFinish waits
            // for one more loop call.
            EXPECT_FALSE(star.isTweenning());
            EXPECT_EQ(walker.finishes, 0);
            rt.stepFrames(1);  // starts the next cell, or ends the route
        }
        EXPECT_EQ(walker.finishes, 1);
        EXPECT_FALSE(star.haveList());
        EXPECT_FALSE(star.startFlg());
        rt.stepFrames(10);
        EXPECT_EQ(pos(), (rt::Point{105, 15}));
        EXPECT_EQ(walker.finishes, 1);
    }
}

TEST_F(Glide, MementoNamesEachCellAsItsGlideStarts) {
    offsets({0});
    ASSERT_TRUE(star.getRoute(2, 1));
    // Planning alone writes no memento; the first loop call starts the glide and names the cell.
    EXPECT_TRUE(walker.mementos.empty());
    EXPECT_EQ(star.getNextMoveVector(), (rt::Point{45, 15})) << "the route turns right first";
    rt.stepFrames(1);
    ASSERT_EQ(walker.mementos.size(), 1u);
    EXPECT_EQ(walker.mementos[0], (CellPoint{1, 0}));
    // The vector points at the cell after the one being entered: (2, 0) has its centre at 75, 15.
    EXPECT_EQ(star.getNextMoveVector(), (rt::Point{75, 15}));
    rt.stepFrames(30);
    EXPECT_EQ(walker.mementos, (std::vector<CellPoint>{{1, 0}, {2, 0}, {2, 1}}));
    EXPECT_EQ(pos(), (rt::Point{75, 45}));
    EXPECT_THROW(star.getNextMoveVector(), rt::GameError);
}

TEST_F(Glide, CancelDuringAGlideStillArrivesAtThatCell) {
    offsets({0});
    ASSERT_TRUE(star.gotoRoute(5, 0));
    // Two of the five frames are done, so the walker stands between two cells when the route is
    // dropped.
    rt.stepFrames(2);
    star.moveCancel();
    EXPECT_FALSE(star.haveList());
    EXPECT_TRUE(star.isMoving()) << "the glide runs on";
    rt.stepFrames(20);
    EXPECT_EQ(pos(), (rt::Point{45, 15}));
    EXPECT_FALSE(star.isMoving());
    // A cancelled route ends without moveFinish, although the walker did reach a cell.
    EXPECT_EQ(walker.finishes, 0);
}

TEST_F(Glide, WarpEndsTheGlideOnTheNewCell) {
    // A glide left running after the warp would carry the character off the warped cell.
    offsets({0});
    ASSERT_TRUE(star.gotoRoute(5, 0));
    rt.stepFrames(2);
    star.warp(3, 1);
    EXPECT_EQ(pos(), (rt::Point{105, 45}));
    EXPECT_FALSE(star.isMoving());
    EXPECT_FALSE(star.haveList());
    rt.stepFrames(20);
    EXPECT_EQ(pos(), (rt::Point{105, 45}));
    EXPECT_EQ(walker.finishes, 0);
    EXPECT_TRUE(star.getRoute(4, 1)) << "a warped character plans from its new cell";
    EXPECT_EQ(star.routeList().size(), 1u);
}

TEST_F(Glide, CachedRouteWalksFromItsFirstStep) {
    offsets({1});
    // A route lists the cells to enter, without the one the walker stands on.
    AStar::Route route = {Node(1, 0, 0), Node(1, 1, 0)};
    star.setCacheData(route);
    EXPECT_TRUE(star.haveList());
    EXPECT_FALSE(star.startFlg());
    star.move();
    EXPECT_TRUE(star.startFlg());
    // Six frames for the first glide, one to start the second and six to run it. The first start
    // was made by move() itself.
    rt.stepFrames(6 + 1 + 6);
    EXPECT_EQ(pos(), (rt::Point{45, 45}));
    EXPECT_EQ(walker.finishes, 0);
    rt.stepFrames(1);
    EXPECT_EQ(walker.finishes, 1);
}

TEST_F(Glide, GlideFramesDoNotFollowTheRuntimeFrameRate) {
    rt.setFrameRate(60);
    offsets({0});
    ASSERT_TRUE(star.gotoRoute(1, 0));
    // Glides are counted in frames, not in milliseconds: offset 0 means five frames at this rate
    // as well.
    rt.stepFrames(5);
    EXPECT_EQ(pos(), (rt::Point{45, 15}));
    EXPECT_FALSE(star.isMoving());
}

// A character torn down by its own arrival drops its finder inside `moveFinish`.
struct SelfDroppingWalker : FakeWalker {
    std::unique_ptr<AStar> star;
    void moveFinish() override {
        FakeWalker::moveFinish();
        // Destroys the finder while its AStar_loop is still on the call stack, so that loop must
        // not touch its own members once moveFinish has returned.
        star.reset();
    }
};

TEST(GlideTeardown, FinderMayBeDroppedByTheCharacterWhenTheRouteEnds) {
    rt::HeadlessRuntime rt;
    SelfDroppingWalker walker;
    walker.star = std::make_unique<AStar>(30, &walker);
    walker.star->setMapNode(mapFromText({"000"}));
    walker.placeAt(0, 0);
    ASSERT_TRUE(walker.star->gotoRoute(1, 0));
    // The pointer turns null inside the call, so it is tested before each round. One cell needs at
    // most 7 calls after gotoRoute: six to glide and one to end.
    for (int i = 0; i < 20 && walker.star; ++i) walker.star->AStar_loop();
    EXPECT_EQ(walker.star, nullptr);
    EXPECT_EQ(walker.finishes, 1);
    EXPECT_EQ(walker.getMyPosition(), (CellPoint{1, 0}));
}

}  // namespace
}  // namespace zelko
