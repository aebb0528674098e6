/*
 * Compares the finder with literalSearch on many random maps. randomCells draws a field,
 * randomCell picks start and goal, and compareOnRandomMaps puts the same question to both searches
 * and requires the same answer. Each test has a fixed seed, so a failing map comes up again on the
 * next run.
 */
#include <gtest/gtest.h>

#include <random>

#include "literal_search.h"
#include "map_text.h"
#include "people/pathfinding/a_star.h"
#include "platform/runtime/headless_runtime.h"
#include "support/fakes/people/fake_walker.h"

namespace zelko {
namespace {

using testing::cellsOf;
using testing::FakeWalker;
using testing::literalSearch;

// A field-like map: scattered codes of every kind, walls in long runs and boxes with gaps, so
// that searches meet ties, dead ends, detours and nodes whose f changes on the open list.
std::vector<std::vector<int32_t>> randomCells(std::mt19937& rng, int w, int h) {
    std::uniform_int_distribution<int> pct(0, 99);
    std::vector<std::vector<int32_t>> cells(static_cast<size_t>(h), std::vector<int32_t>(static_cast<size_t>(w), 0));
    // Repeated entries act as weights: of the 22 percent of cells that get a code, 4 in 12 become
    // walls (1) and 2 in 12 breakable walls (6).
    const int32_t scatter[] = {1, 1, 1, 1, 2, 3, 4, 5, 5, 6, 6, 9};
    for (auto& row : cells)
        for (auto& c : row)
            if (pct(rng) < 22) c = scatter[std::uniform_int_distribution<int>(0, 11)(rng)];
    std::uniform_int_distribution<int> rx(0, w - 1), ry(0, h - 1);
    // One run for every 120 cells: 84 x 69 gives 48 runs, 28 x 23 gives 5.
    for (int walls = (w * h) / 120; walls > 0; --walls) {
        int x = rx(rng), y = ry(rng), len = std::uniform_int_distribution<int>(3, 20)(rng);
        bool across = pct(rng) < 50;
        int32_t code = pct(rng) < 80 ? 1 : 6;
        for (int i = 0; i < len; ++i) {
            int cx = across ? x + i : x, cy = across ? y : y + i;
            // Runs are cut off at the map's edge, and about 8 in 100 of their cells are left out
            // as gaps. A number is drawn only for cells on the map, so reordering this condition
            // would shift the later draws and change the maps that a seed gives.
            if (cx < w && cy < h && pct(rng) < 92) cells[static_cast<size_t>(cy)][static_cast<size_t>(cx)] = code;
        }
    }
    return cells;
}

CellPoint randomCell(std::mt19937& rng, const WalkMap& map) {
    // Draws until it hits a walkable cell, so the map must hold at least one or the loop would not
    // end.
    std::uniform_int_distribution<int> rx(0, static_cast<int>(map[0].size()) - 1), ry(0, static_cast<int>(map.size()) - 1);
    for (;;) {
        CellPoint p{rx(rng), ry(rng)};
        if (map[static_cast<size_t>(p.y)][static_cast<size_t>(p.x)].isWalk()) return p;
    }
}

std::string show(const std::optional<std::vector<CellPoint>>& route) {
    // Routes are compared as text so that a mismatch prints both of them in full.
    if (!route) return "none";
    std::string s;
    for (auto p : *route) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return s;
}

// Character searches (limited) and cache searches (unlimited), both riot modes, against the
// step-by-step search: the same route cell for cell, or the same failure.
void compareOnRandomMaps(int maps, int w, int h, int queries, bool cacheSearches, uint32_t seed,
                         bool expectFailures = true) {
    rt::HeadlessRuntime runtime;
    std::mt19937 rng(seed);
    int routes = 0, failures = 0;
    for (int m = 0; m < maps; ++m) {
        auto cells = randomCells(rng, w, h);
        auto map = buildWalkMap(cells);
        FakeWalker walker;
        AStar star(30, &walker);
        star.setMapNode(map);
        for (int q = 0; q < queries; ++q) {
            // Odd queries run in riot mode, so both modes are tried on the same map.
            const bool riot = q % 2 == 1;
            star.boudouFlg = riot;
            CellPoint start = randomCell(rng, *map), goal = randomCell(rng, *map);
            // Equal cells and goals that the current mode forbids are settled without a search,
            // which leaves nothing to compare.
            if (start == goal || !star.canWalk(goal.x, goal.y)) continue;
            SCOPED_TRACE(::testing::Message() << "map " << m << " start " << start.x << "," << start.y << " goal "
                                            << goal.x << "," << goal.y << " riot " << riot);
            // The last argument turns the search limit on for character searches and off for cache
            // searches.
            auto expected = literalSearch(*map, start, goal, riot, !cacheSearches);
            std::optional<std::vector<CellPoint>> got;
            if (cacheSearches) {
                auto route = star.getRouteList(start, goal);
                ASSERT_TRUE(route.has_value());
                // A cache search reports failure as an empty list; `got` then stays unset, which
                // is how the expected result shows a failure.
                if (!route->empty()) got = cellsOf(*route);
            } else {
                walker.placeAt(start.x, start.y);
                int before = walker.searchFalses;
                if (star.getRoute(goal.x, goal.y)) got = cellsOf(star.routeList());
                // A failed search tells the character exactly once, a successful one not at all.
                EXPECT_EQ(walker.searchFalses - before, got ? 0 : 1);
                // A route still held would make the finder refuse the next query.
                star.moveCancel();
            }
            ASSERT_EQ(show(got), show(expected));
            (got ? routes : failures)++;
        }
        // Searches mark the nodes of the map they run on, and the queries share one map, so each
        // code must be back in place afterwards.
        for (size_t y = 0; y < cells.size(); ++y)
            for (size_t x = 0; x < cells[y].size(); ++x) ASSERT_EQ((*map)[y][x].state, cells[y][x]) << "mark left behind";
    }
    // The maps must give both outcomes, or the comparison proves little.
    EXPECT_GT(routes, maps);
    // The smallest run makes at most 20 x 8 = 160 searches, all without a limit, and does not
    // count on one of them failing.
    if (expectFailures) {
        EXPECT_GT(failures, 0);
    }
}

TEST(AStarOracle, CharacterSearchesOnFullFieldsMatchTheStepByStepSearch) {
    compareOnRandomMaps(150, 84, 69, 12, false, 20261226);
}

TEST(AStarOracle, CacheSearchesOnSectionSizedMapsMatchTheStepByStepSearch) {
    // 28 x 23 is a third of the 84 x 69 field each way.
    compareOnRandomMaps(150, 28, 23, 10, true, 7);
}

TEST(AStarOracle, CacheSearchesOnFullFieldsMatchTheStepByStepSearch) {
    compareOnRandomMaps(20, 84, 69, 8, true, 99, false);
}

}  // namespace
}  // namespace zelko
