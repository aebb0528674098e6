/*
 * Checks RouteCache, which finds the routes between meeting cells of neighbouring sections while
 * frames pass, and then tells which hop leads toward a farther section. CacheFixture ties the
 * cache to nine sections; start hands over a map and the runtime's frames drive the build. A build
 * takes ten turns of five frames, nine for the sections and a last one that reports completion.
 * The hop cases compare against routes read from the same cache, so they test the choice of
 * direction and not the cells.
 */
#include "people/groups/route_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/template/nine_sections.h"
#include "people/pathfinding/walk_map.h"
#include "support/fakes/people/route_cells.h"

namespace zelko::testing {
namespace {

using D = RouteCache::Direction;

// Nine open sections (section n meets at local cell (n, 2n) unless made otherwise) and a cache
// over them that counts its completions.
struct CacheFixture {
    explicit CacheFixture(const test::NineSections::SectionMaker& make = {}) : nine(make) {}

    // Declared before the cache, whose callbacks use it: members are built in this order and
    // destroyed in reverse, so the sections and the counter outlive the cache.
    test::NineSections nine;
    int completions = 0;
    RouteCache cache{30,
                     [this] {
                         std::vector<FieldTemplete*> all;
                         for (const auto& s : nine.sections) all.push_back(s.get());
                         return all;
                     },
                     [this] { ++completions; }};

    // The map is built from the sheet as it stands at the call, so cell writes meant for the cache
    // have to come first.
    std::shared_ptr<WalkMap> map() const { return buildWalkMap(nine.sheet->getFieldData()); }
    FieldTemplete& s(int n) const { return *nine.section(n); }
    void build() {
        cache.start(map());
        // Ten turns of five frames, just enough for completion.
        nine.runtime.stepFrames(50);
    }
    // The route must already be stored: route gives null for a section not yet built and for an
    // outer edge, and the result is dereferenced here.
    std::vector<CellPoint> route(int n, D d) const { return cells(*cache.route(s(n), d)); }
    std::vector<CellPoint> hop(int from, int to) const { return cells(cache.getRouteCache(s(from), s(to))); }
};

// Needs a route with at least one cell.
CellPoint last(const AStar::Route& r) { return {r.back().x, r.back().y}; }

TEST(RouteCache, OneSectionEveryFifthFrameAndCompletionOnTheTenth) {
    CacheFixture f;
    f.cache.start(f.map());
    f.nine.runtime.stepFrames(4);
    EXPECT_EQ(f.cache.route(f.s(1), D::RIGHT), nullptr);
    f.nine.runtime.stepFrames(1);
    ASSERT_NE(f.cache.route(f.s(1), D::RIGHT), nullptr);
    EXPECT_EQ(f.cache.route(f.s(2), D::RIGHT), nullptr);
    // That makes 49 frames: all nine sections have had their turn, but the completing tenth turn
    // is one frame away.
    f.nine.runtime.stepFrames(44);
    EXPECT_FALSE(f.cache.isComplete());
    EXPECT_EQ(f.completions, 0);
    f.nine.runtime.stepFrames(1);
    EXPECT_TRUE(f.cache.isComplete());
    EXPECT_FALSE(f.cache.isBuilding());
    // Sixty frames would be enough for another whole build, so a count of 1 shows that completion
    // is reported once.
    f.nine.runtime.stepFrames(60);
    EXPECT_EQ(f.completions, 1);
}

TEST(RouteCache, EveryNeighbourHasARouteFromTheMeetingCellToTheNeighboursOne) {
    CacheFixture f;
    f.build();
    int routes = 0;
    for (int n = 1; n <= 9; ++n) {
        FieldTemplete& from = f.s(n);
        const std::pair<D, FieldTemplete*> next[] = {{D::RIGHT, from.getRightField()},
                                                    {D::BOTTOM, from.getBottomField()},
                                                    {D::LEFT, from.getLeftField()},
                                                    {D::TOP, from.getTopField()}};
        for (const auto& [d, to] : next) {
            const AStar::Route* r = f.cache.route(from, d);
            // Null and a missing neighbour must go together, so the outer edges of the nine
            // sections are checked as well.
            ASSERT_EQ(r != nullptr, to != nullptr) << "section " << n << " direction " << d;
            if (!r) continue;
            ++routes;
            ASSERT_FALSE(r->empty());
            EXPECT_EQ(last(*r), to->getMeeting_pos());
            const CellPoint start = from.getMeeting_pos();
            // The route leaves out its starting cell and begins one step away. From section 1 at
            // (1, 2) to section 2 at (30, 4) it therefore holds 29 + 2 = 31 cells.
            EXPECT_EQ(std::abs(r->front().x - start.x) + std::abs(r->front().y - start.y), 1);
            // On open floor the route is as long as the steps across and down.
            const CellPoint goal = to->getMeeting_pos();
            EXPECT_EQ(r->size(), static_cast<size_t>(std::abs(goal.x - start.x) + std::abs(goal.y - start.y)));
        }
    }
    // Three rows and three columns have 6 sideways and 6 vertical borders, each crossed both ways.
    EXPECT_EQ(routes, 24);
}

TEST(RouteCache, AMeetingCellThatCannotBeReachedStoresAnEmptyRoute) {
    CacheFixture f;
    // Walls round section 2's meeting cell (30, 4).
    for (CellPoint c : {CellPoint{29, 4}, CellPoint{31, 4}, CellPoint{30, 3}, CellPoint{30, 5}})
        f.nine.sheet->setCellStatus(c.y, c.x, AStar::X);
    f.build();
    // A route that was tried and failed is stored as empty; null would mean that it was not tried
    // yet.
    ASSERT_NE(f.cache.route(f.s(1), D::RIGHT), nullptr);
    EXPECT_TRUE(f.route(1, D::RIGHT).empty());
    // The walls shut section 2 in as a start too, so its outgoing routes are empty as well.
    EXPECT_TRUE(f.route(2, D::BOTTOM).empty());
    EXPECT_FALSE(f.route(1, D::BOTTOM).empty());
    EXPECT_TRUE(f.cache.isComplete());
}

TEST(RouteCache, AStartBeforeCompletionBeginsAgainOnTheNewMapKeepingTheFrameCount) {
    CacheFixture f;
    f.cache.start(f.map());
    // Sections 1 and 2 came on frames 5 and 10, which leaves two frames counted toward the next
    // turn.
    f.nine.runtime.stepFrames(12);
    ASSERT_NE(f.cache.route(f.s(2), D::RIGHT), nullptr);
    f.nine.sheet->setCellStatus(2, 2, AStar::X);
    f.cache.start(f.map());
    // Starting again drops the routes found on the old map.
    EXPECT_EQ(f.cache.route(f.s(1), D::RIGHT), nullptr);
    // Two frames were counted already: the next section comes three frames on.
    f.nine.runtime.stepFrames(2);
    EXPECT_EQ(f.cache.route(f.s(1), D::RIGHT), nullptr);
    f.nine.runtime.stepFrames(1);
    ASSERT_NE(f.cache.route(f.s(1), D::RIGHT), nullptr);
    // The wall right of section 1's meeting cell (1, 2) is on the new map.
    EXPECT_NE(f.route(1, D::RIGHT).front(), (CellPoint{2, 2}));
    // Nine turns of five frames remain, eight sections and the completion, so 44 frames fall one
    // short.
    f.nine.runtime.stepFrames(44);
    EXPECT_FALSE(f.cache.isComplete());
    f.nine.runtime.stepFrames(1);
    EXPECT_TRUE(f.cache.isComplete());
}

TEST(RouteCache, OnceCompleteItIsNeverBuiltAgain) {
    CacheFixture f;
    f.build();
    const std::vector<CellPoint> before = f.route(1, D::RIGHT);
    // This walls the first step of a stored route, so a rebuild would have to give a different
    // one.
    f.nine.sheet->setCellStatus(before.front().y, before.front().x, AStar::X);
    f.nine.runtime.stepFrames(1);
    f.cache.start(f.map());
    EXPECT_FALSE(f.cache.isBuilding());
    f.nine.runtime.stepFrames(60);
    EXPECT_EQ(f.route(1, D::RIGHT), before);
    EXPECT_EQ(f.completions, 1);
}

TEST(RouteCache, TheFirstHopTowardAnotherSection) {
    CacheFixture f;
    f.build();
    struct Case {
        int from, to;
        D hop;
    };
    // On open floor both ways round are as long, so a diagonal goal takes the vertical hop.
    const Case cases[] = {
        {1, 2, D::RIGHT}, {1, 4, D::BOTTOM}, {5, 4, D::LEFT}, {5, 2, D::TOP},  // neighbours
        {1, 3, D::RIGHT}, {3, 1, D::LEFT},   {1, 7, D::BOTTOM}, {7, 1, D::TOP},  // two away in line
        {1, 9, D::BOTTOM}, {9, 1, D::TOP},   {3, 7, D::BOTTOM}, {7, 3, D::TOP},  // diagonal
        {1, 6, D::BOTTOM}, {4, 3, D::TOP},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.hop(c.from, c.to), f.route(c.from, c.hop))
            << c.from << " to " << c.to;
    }
}

// From section 1 to section 5, going by section 4 at (26, 43) costs 66 + 17 = 83 steps, and going
// by section 2 at (30, 4) costs 31 + 32 = 63.
TEST(RouteCache, ADiagonalGoalTakesTheSidewaysHopOnlyWhenThatWayIsShorter) {
    // Section 4 meets at local (26, 20): going down first is a detour.
    CacheFixture f([](int n) -> std::shared_ptr<test::TestSection> {
        // Null keeps the usual section, so only section 4 gets another meeting cell.
        if (n != 4) return nullptr;
        return std::make_shared<test::TestSection>(test::sectionArt(), SlotHolderMaker{}, CellPoint{26, 20});
    });
    f.build();
    EXPECT_EQ(f.hop(1, 5), f.route(1, D::RIGHT));
    EXPECT_EQ(f.hop(1, 9), f.route(1, D::RIGHT));
}

TEST(RouteCache, AMissingSecondHopLeavesTheVerticalHop) {
    CacheFixture f([](int n) -> std::shared_ptr<test::TestSection> {
        if (n != 4) return nullptr;
        return std::make_shared<test::TestSection>(test::sectionArt(), SlotHolderMaker{}, CellPoint{26, 20});
    });
    f.cache.start(f.map());
    // Only section 1 is known: neither second hop exists yet.
    f.nine.runtime.stepFrames(5);
    EXPECT_EQ(f.hop(1, 5), f.route(1, D::BOTTOM));
    // A start section without an entry gives nothing.
    EXPECT_TRUE(f.hop(2, 1).empty());
}

TEST(RouteCache, AHopIsACopyTheCallerMayConsume) {
    CacheFixture f;
    f.build();
    const std::vector<CellPoint> before = f.route(1, D::RIGHT);
    AStar::Route hop = f.cache.getRouteCache(f.s(1), f.s(2));
    hop.clear();
    EXPECT_EQ(f.route(1, D::RIGHT), before);
    // Without this, two empty routes would compare equal and the check above would show nothing.
    EXPECT_FALSE(before.empty());
}

TEST(RouteCache, NothingBeforeAStart) {
    CacheFixture f;
    // Longer than the 50 frames of a full build, so frames alone do not set one off.
    f.nine.runtime.stepFrames(60);
    EXPECT_FALSE(f.cache.isComplete());
    EXPECT_EQ(f.completions, 0);
    EXPECT_TRUE(f.hop(1, 2).empty());
}

}  // namespace
}  // namespace zelko::testing
