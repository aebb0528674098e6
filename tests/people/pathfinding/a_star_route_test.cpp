/*
 * Covers which goals the finder accepts, which route it picks and what it leaves behind. A
 * question can end in three ways: refused before any search, searched without success, or answered
 * with a route. getRoute holds its route in the finder for AStar_loop to walk, and counts a failed
 * search on the walker. getRouteList returns its route instead, with no value for a refusal and an
 * empty list for a failure. Many tests compare the map's codes before and after, since a search
 * marks nodes and must restore them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "map_text.h"
#include "people/pathfinding/a_star.h"
#include "platform/runtime/headless_runtime.h"
#include "support/fakes/people/fake_walker.h"

namespace zelko {
namespace {

using testing::codesOf;
using testing::cellsOf;
using testing::FakeWalker;
using testing::mapFromText;

bool passesOver(const AStar::Route& route, const WalkMap& map, int32_t code) {
    // Takes only the position from each route node and reads the code from the map, so the answer
    // does not depend on the state the route carries.
    for (const auto& n : route)
        if (map[n.y][n.x].state == code) return true;
    return false;
}

struct Finder {
    rt::HeadlessRuntime rt;
    FakeWalker walker;
    AStar star{30, &walker};
    // Held here as well as in the finder, so a test can still read the codes after
    // setMapNode(nullptr).
    std::shared_ptr<WalkMap> map;

    Finder(const std::vector<std::string>& rows, int32_t cx, int32_t cy) : map(mapFromText(rows)) {
        // The members are all initialised by now, so the map is ready although it is declared
        // after the finder.
        star.setMapNode(map);
        walker.placeAt(cx, cy);
    }
};

// Read as row y, column x. Walls (1) enclose room floor (5) with one open cell in the middle. The
// room is open at the bottom through (2, 4), has a breakable wall (6) at (4, 4), and a table (9)
// stands outside at (1, 5).
const std::vector<std::string> kRoom = {
    "0000000",
    "0155510",
    "0150510",
    "0155510",
    "0001600",
    "0901000",
};

struct Refusal {
    const char* name;
    int32_t goalX, goalY;
    bool riot;
    // Runs once the finder is set up; left empty where the goal and the riot mode alone cause the
    // refusal.
    std::function<void(Finder&)> before;
};

TEST(AStarRoute, RefusalsLeaveMapRouteAndCharacterAlone) {
    const Refusal cases[] = {
        {"goal is a wall", 1, 1, false, {}},
        {"goal is a table", 1, 5, false, {}},
        {"breakable wall outside a riot", 4, 4, false, {}},
        {"room floor in a riot", 3, 1, true, {}},
        {"goal is the character's own cell", 0, 0, false, {}},
        {"goal off the map", 7, 0, false, {}},
        {"goal above the map", 0, -1, false, {}},
        {"character off the map", 2, 0, false, [](Finder& f) { f.walker.body.x = 0; }},
        {"no map", 2, 0, false, [](Finder& f) { f.star.setMapNode(nullptr); }},
        {"finder deleted", 2, 0, false, [](Finder& f) { f.star._delete(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Finder f(kRoom, 0, 0);
        f.star.boudouFlg = c.riot;
        if (c.before) c.before(f);
        // Taken after `before` has run, so a difference can only come from the calls below.
        auto codes = codesOf(*f.map);
        EXPECT_FALSE(f.star.getRoute(c.goalX, c.goalY));
        EXPECT_FALSE(f.star.gotoRoute(c.goalX, c.goalY));
        // A refusal comes before the search, so it is not counted as a failed one.
        EXPECT_EQ(f.walker.searchFalses, 0);
        EXPECT_FALSE(f.star.haveList());
        EXPECT_TRUE(f.walker.mementos.empty());
        EXPECT_EQ(codesOf(*f.map), codes);
    }
}

TEST(AStarRoute, HeldRouteRefusesANewSearchUntilItsEndIsProcessed) {
    Finder f(kRoom, 0, 0);
    ASSERT_TRUE(f.star.getRoute(2, 0));
    // A copy, so the comparison would notice if the refused search had changed the held route.
    AStar::Route held = f.star.routeList();
    EXPECT_FALSE(f.star.getRoute(0, 4));
    EXPECT_EQ(cellsOf(f.star.routeList()), cellsOf(held));

    // Walk it out: two cells, each one start call and at most six glide frames.
    while (f.star.isMoving()) f.star.AStar_loop();
    EXPECT_TRUE(f.star.haveList());
    EXPECT_EQ(f.walker.finishes, 0);
    EXPECT_FALSE(f.star.getRoute(0, 4)) << "walked but not yet ended";

    f.star.AStar_loop();
    EXPECT_EQ(f.walker.finishes, 1);
    EXPECT_FALSE(f.star.haveList());
    EXPECT_TRUE(f.star.getRoute(0, 4));
}

TEST(AStarRoute, NeighbouringGoalGivesTheGoalAlone) {
    Finder f(kRoom, 0, 0);
    ASSERT_TRUE(f.star.getRoute(1, 0));
    // The start cell is not part of a route, so a neighbouring goal leaves a single entry.
    EXPECT_EQ(cellsOf(f.star.routeList()), (std::vector<CellPoint>{{1, 0}}));
    EXPECT_EQ(f.star.routeList()[0].state, AStar::O) << "route nodes carry the restored code";
    EXPECT_FALSE(f.star.isTweenning()) << "getRoute does not start walking";
}

TEST(AStarRoute, NewestOpenNodeWinsATieAndNeighboursGoLeftDownRightUp) {
    // From (1,1) to (2,2): down and right both reach f 2; right is entered later, so the route
    // turns right first. Another neighbour order or the oldest first would go down first.
    Finder f({"000", "000", "000"}, 1, 1);
    ASSERT_TRUE(f.star.getRoute(2, 2));
    EXPECT_EQ(cellsOf(f.star.routeList()), (std::vector<CellPoint>{{2, 1}, {2, 2}}));
}

TEST(AStarRoute, RiotRulesForBreakableWallsAndRoomFloor) {
    // A band with room floor at (1,1) and a breakable wall at (2,1); the way round is (4,1).
    const std::vector<std::string> rows = {"00000", "15610", "00000"};
    {
        SCOPED_TRACE("outside a riot no route crosses a breakable wall");
        Finder f(rows, 2, 0);
        ASSERT_TRUE(f.star.getRoute(2, 2));
        EXPECT_FALSE(passesOver(f.star.routeList(), *f.map, AStar::CRUSH_WALL));
        // The four cells are (1,0), (1,1), (1,2) and (2,2), across the room floor. Going round by
        // (4,1) would take six.
        EXPECT_EQ(f.star.routeList().size(), 4u);
    }
    {
        SCOPED_TRACE("in a riot the breakable wall is a way through and a goal");
        Finder f(rows, 2, 0);
        f.star.boudouFlg = true;
        ASSERT_TRUE(f.star.getRoute(2, 2));
        EXPECT_EQ(cellsOf(f.star.routeList()), (std::vector<CellPoint>{{2, 1}, {2, 2}}));
        // The held route must go first, or the next getRoute would be refused for that reason and
        // not for its goal.
        f.star.moveCancel();
        ASSERT_TRUE(f.star.getRoute(2, 1));
        EXPECT_EQ(cellsOf(f.star.routeList()), (std::vector<CellPoint>{{2, 1}}));
    }
    {
        SCOPED_TRACE("in a riot room floor is crossed but refused as a goal");
        Finder f(rows, 0, 0);
        f.star.boudouFlg = true;
        // The shortest way is (1,0), (1,1), (1,2), (0,2). Going through the breakable wall at
        // (2,1) would take six cells.
        ASSERT_TRUE(f.star.getRoute(0, 2));
        EXPECT_TRUE(passesOver(f.star.routeList(), *f.map, AStar::ROOM_FLOOR));
        f.star.moveCancel();
        EXPECT_FALSE(f.star.getRoute(1, 1));
        EXPECT_EQ(f.walker.searchFalses, 0);
    }
}

TEST(AStarRoute, CellTestsFollowRiotMode) {
    Finder f(kRoom, 0, 0);
    struct Case {
        int32_t x, y;
        bool walk, walkInRiot, sit, crush;
    };
    // In a riot canWalk answers whether a cell may be a goal, so it says no to room floor although
    // a route may still cross it.
    const Case cases[] = {
        {0, 0, true, true, false, false},    // open floor
        {1, 1, false, false, false, false},  // wall
        {1, 5, false, false, false, false},  // table
        {2, 1, true, false, false, false},   // room floor
        {4, 4, false, true, false, true},    // breakable wall
        {7, 0, false, false, false, false},  // off the map
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        f.star.boudouFlg = false;
        EXPECT_EQ(f.star.canWalk(c.x, c.y), c.walk);
        EXPECT_EQ(f.star.canSit(c.x, c.y), c.sit);
        EXPECT_EQ(f.star.canCrushWall(c.x, c.y), c.crush);
        f.star.boudouFlg = true;
        EXPECT_EQ(f.star.canWalk(c.x, c.y), c.walkInRiot);
    }
    // Riot mode is still on from the last round of the loop, so the seat is shown to be walkable
    // in a riot.
    auto seat = mapFromText({"02"});
    f.star.setMapNode(seat);
    EXPECT_TRUE(f.star.canSit(1, 0));
    EXPECT_TRUE(f.star.canWalk(1, 0));
}

TEST(AStarRoute, SearchFailsOnceItExaminesMoreNeighboursThanItsCap) {
    // A corridor of n cells: reaching its far end examines 2n - 3 neighbours. The cap allows
    // four for each cell of the field, so only a corridor longer than the field reaches it.
    const int longest = (AStar::SEARCH_LIMIT + 3) / 2;
    // Holds only for an even limit. This corridor then stays one below the cap, and the next
    // longer one, with two more neighbours, goes one above it.
    ASSERT_EQ(2 * longest - 3, AStar::SEARCH_LIMIT - 1);
    for (int n : {longest, longest + 1}) {
        SCOPED_TRACE(n);
        Finder f({std::string(static_cast<size_t>(n), '0')}, 0, 0);
        auto codes = codesOf(*f.map);
        bool found = f.star.getRoute(n - 1, 0);
        EXPECT_EQ(found, n == longest);
        EXPECT_EQ(f.walker.searchFalses, found ? 0 : 1);
        EXPECT_EQ(f.star.haveList(), found);
        EXPECT_EQ(codesOf(*f.map), codes);
        // The route cache's search has no limit.
        auto route = f.star.getRouteList({0, 0}, {n - 1, 0});
        ASSERT_TRUE(route.has_value());
        EXPECT_EQ(route->size(), static_cast<size_t>(n - 1));
    }
}

TEST(AStarRoute, ClosedGoalFailsOnceTheOpenListRunsOut) {
    // The goal (2, 2) is open floor walled in on all sides. It passes the goal check, so the
    // search really runs and its failure is counted, unlike a refusal.
    Finder f({"00000", "01110", "01010", "01110"}, 0, 0);
    auto codes = codesOf(*f.map);
    EXPECT_FALSE(f.star.getRoute(2, 2));
    EXPECT_EQ(f.walker.searchFalses, 1);
    EXPECT_FALSE(f.star.haveList());
    EXPECT_EQ(codesOf(*f.map), codes);
    auto route = f.star.getRouteList({0, 0}, {2, 2});
    ASSERT_TRUE(route.has_value());
    // Empty but present: the goal was allowed and no way was found. A forbidden goal gives no
    // value at all.
    EXPECT_TRUE(route->empty());
    EXPECT_EQ(codesOf(*f.map), codes);
}

TEST(AStarRoute, CacheRoutesAreReturnedNotHeld) {
    Finder f(kRoom, 0, 0);
    auto codes = codesOf(*f.map);
    auto route = f.star.getRouteList({0, 0}, {6, 5});
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(route->back().x, 6);
    EXPECT_EQ(route->back().y, 5);
    // Six cells across and five down make 11, so no route could be shorter.
    EXPECT_EQ(route->size(), 11u) << "a shortest way round";
    EXPECT_FALSE(f.star.haveList());
    EXPECT_EQ(codesOf(*f.map), codes);

    EXPECT_FALSE(f.star.getRouteList({0, 0}, {1, 1}).has_value()) << "wall";
    EXPECT_FALSE(f.star.getRouteList({0, 0}, {4, 4}).has_value()) << "breakable wall";
    EXPECT_TRUE(f.star.getRouteList({0, 0}, {2, 1}).has_value()) << "room floor is fine here";

    // A cache finder needs no character.
    AStar cache(30, nullptr);
    EXPECT_FALSE(cache.getRouteList({0, 0}, {6, 5}).has_value()) << "no map";
    cache.setMapNode(f.map);
    // The same route comes out without a walker, since both ends are passed in; getRoute needs the
    // walker for its start.
    EXPECT_EQ(cellsOf(*cache.getRouteList({0, 0}, {6, 5})), cellsOf(*route));
    EXPECT_FALSE(cache.getRoute(6, 5)) << "no character to start from";
}

TEST(AStarRoute, CacheSearchBetweenOneCellAndItselfIsEmptyAndLeavesNoMark) {
    // Marking one cell as goal and then as start would restore the goal mark as its code.
    Finder f(kRoom, 0, 0);
    auto codes = codesOf(*f.map);
    auto route = f.star.getRouteList({2, 0}, {2, 0});
    ASSERT_TRUE(route.has_value());
    // One cell to itself is not a refusal, so the result has a value, with no cells to enter.
    EXPECT_TRUE(route->empty());
    EXPECT_EQ(codesOf(*f.map), codes);
}

TEST(AStarRoute, RouteOutlivesAReplacedMap) {
    Finder f(kRoom, 0, 0);
    ASSERT_TRUE(f.star.gotoRoute(3, 0));
    // The route holds its own copies of the nodes, so the walk needs nothing from the map it was
    // planned on.
    f.map = mapFromText({"0000000", "1111111"});
    f.star.setMapNode(f.map);  // the first map is gone now
    while (f.star.haveList()) f.star.AStar_loop();
    EXPECT_EQ(f.walker.getMyPosition(), (CellPoint{3, 0}));
    EXPECT_EQ(f.walker.finishes, 1);
}

TEST(AStarRoute, DeletedFinderRefusesAndStopsWalking) {
    Finder f(kRoom, 0, 0);
    ASSERT_TRUE(f.star.gotoRoute(3, 0));
    // One call puts the walker partway into a glide, so the check on x shows that deletion stops
    // it there and does not let it arrive, as moveCancel would.
    f.star.AStar_loop();
    double x = f.walker.body.x;
    f.star._delete();
    for (int i = 0; i < 10; ++i) f.star.AStar_loop();
    EXPECT_EQ(f.walker.body.x, x);
    EXPECT_FALSE(f.star.haveList());
    EXPECT_FALSE(f.star.isMoving());
    EXPECT_FALSE(f.star.getRoute(3, 0));
    EXPECT_FALSE(f.star.getRouteList({0, 0}, {3, 0}).has_value());
    EXPECT_EQ(f.walker.finishes, 0);
}

TEST(WalkMap, BuildsOneNodePerCell) {
    // The outer list holds rows, so a node is reached as [y][x] while its own fields read x, then
    // y: the 9 is at [1][2], with x 2 and y 1.
    auto map = buildWalkMap({{0, 1, 2}, {5, 6, 9}});
    ASSERT_EQ(map->size(), 2u);
    ASSERT_EQ((*map)[1].size(), 3u);
    const Node& n = (*map)[1][2];
    EXPECT_EQ(n.x, 2);
    EXPECT_EQ(n.y, 1);
    EXPECT_EQ(n.state, 9);
    EXPECT_EQ(n.parent, nullptr);
    EXPECT_FALSE(n.isWalk());
    EXPECT_TRUE((*map)[1][0].isFloor());
    EXPECT_TRUE((*map)[1][1].isCrushWall());
    EXPECT_TRUE((*map)[0][2].canSit());
}

}  // namespace
}  // namespace zelko
