// Searches of the path finder on a full 84 x 69 field: nine walled sections joined by doors,
// rooms with room floor, canteen tables with seats, and a breakable outer wall.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "people/pathfinding/a_star.h"
#include "platform/display/display_object.h"
#include "platform/runtime/headless_runtime.h"

namespace {

using zelko::AStar;
using zelko::CellPoint;

constexpr int kW = 84, kH = 69, kSecW = 28, kSecH = 23;

std::vector<std::vector<int32_t>> fieldCells() {
    std::vector<std::vector<int32_t>> c(kH, std::vector<int32_t>(kW, AStar::O));
    auto rect = [&](int x0, int y0, int x1, int y1, int32_t code) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) c[y][x] = code;
    };
    for (int x = 0; x < kW; ++x) c[0][x] = c[kH - 1][x] = AStar::CRUSH_WALL;
    for (int y = 0; y < kH; ++y) c[y][0] = c[y][kW - 1] = AStar::CRUSH_WALL;
    for (int sy = 0; sy < 3; ++sy)
        for (int sx = 0; sx < 3; ++sx) {
            int x0 = sx * kSecW, y0 = sy * kSecH;
            // Section walls on the right and bottom with a two-cell door in the middle.
            if (sx < 2) {
                rect(x0 + kSecW - 1, y0, x0 + kSecW - 1, y0 + kSecH - 1, AStar::X);
                rect(x0 + kSecW - 1, y0 + 10, x0 + kSecW - 1, y0 + 11, AStar::O);
            }
            if (sy < 2) {
                rect(x0, y0 + kSecH - 1, x0 + kSecW - 1, y0 + kSecH - 1, AStar::X);
                rect(x0 + 13, y0 + kSecH - 1, x0 + 14, y0 + kSecH - 1, AStar::O);
            }
            // Two rooms: a wall ring round room floor, a door facing the middle.
            for (int r = 0; r < 2; ++r) {
                int rx = x0 + 2 + r * 14, ry = y0 + 2;
                rect(rx, ry, rx + 9, ry + 7, AStar::X);
                rect(rx + 1, ry + 1, rx + 8, ry + 6, AStar::ROOM_FLOOR);
                c[ry + 7][rx + 4] = AStar::ROOM_FLOOR;
            }
            // Rows of tables with seats above and below.
            for (int t = 0; t < 2; ++t) {
                int ty = y0 + 13 + t * 4;
                rect(x0 + 3, ty, x0 + 22, ty, AStar::TABLE);
                rect(x0 + 3, ty - 1, x0 + 22, ty - 1, AStar::SIT);
                rect(x0 + 3, ty + 1, x0 + 22, ty + 1, AStar::SIT);
            }
        }
    return c;
}

CellPoint meeting(int sx, int sy) { return {sx * kSecW + 13, sy * kSecH + 11}; }

struct Walker final : zelko::PathWalker {
    rt::DisplayObject body;
    CellPoint cell;
    CellPoint getMyPosition() const override { return cell; }
    void GetNewMemento(int32_t, int32_t) override {}
    void moveFinish() override {}
    void searchFalse() override {}
    rt::DisplayObject& walkerBody() override { return body; }
};

void BM_CornerToCorner(benchmark::State& state) {
    auto map = zelko::buildWalkMap(fieldCells());
    AStar star(30, nullptr);
    star.setMapNode(map);
    size_t steps = 0;
    for (auto _ : state) {
        auto route = star.getRouteList({1, 1}, {kW - 2, kH - 2});
        steps = route->size();
        benchmark::DoNotOptimize(route);
    }
    state.counters["route_cells"] = static_cast<double>(steps);
}
BENCHMARK(BM_CornerToCorner)->Unit(benchmark::kMicrosecond);

// The route cache: every section to each neighbour's meeting cell (24 routes).
void BM_RouteCache(benchmark::State& state) {
    auto map = zelko::buildWalkMap(fieldCells());
    AStar star(30, nullptr);
    star.setMapNode(map);
    const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
    for (auto _ : state) {
        for (int sy = 0; sy < 3; ++sy)
            for (int sx = 0; sx < 3; ++sx)
                for (int d = 0; d < 4; ++d) {
                    int nx = sx + dx[d], ny = sy + dy[d];
                    if (nx < 0 || nx > 2 || ny < 0 || ny > 2) continue;
                    benchmark::DoNotOptimize(star.getRouteList(meeting(sx, sy), meeting(nx, ny)));
                }
    }
    state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BM_RouteCache)->Unit(benchmark::kMicrosecond);

// Characters' short searches inside their sections: 256 random pairs a few cells apart.
void BM_ShortSearches(benchmark::State& state) {
    rt::HeadlessRuntime runtime;
    auto cells = fieldCells();
    auto map = zelko::buildWalkMap(cells);
    Walker walker;
    AStar star(30, &walker);
    star.setMapNode(map);
    std::mt19937 rng(5);
    std::vector<std::pair<CellPoint, CellPoint>> pairs;
    while (pairs.size() < 256) {
        CellPoint a{std::uniform_int_distribution<int>(1, kW - 2)(rng), std::uniform_int_distribution<int>(1, kH - 2)(rng)};
        CellPoint b{a.x + std::uniform_int_distribution<int>(-8, 8)(rng), a.y + std::uniform_int_distribution<int>(-8, 8)(rng)};
        if (b.x < 1 || b.x > kW - 2 || b.y < 1 || b.y > kH - 2 || a == b) continue;
        if (cells[a.y][a.x] != AStar::O || cells[b.y][b.x] != AStar::O) continue;
        pairs.emplace_back(a, b);
    }
    int64_t found = 0;
    for (auto _ : state) {
        for (auto& [a, b] : pairs) {
            walker.cell = a;
            found += star.getRoute(b.x, b.y);
            star.moveCancel();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
    state.counters["found_share"] = static_cast<double>(found) / static_cast<double>(state.iterations() * pairs.size());
}
BENCHMARK(BM_ShortSearches)->Unit(benchmark::kMicrosecond);

// A character's worst case: a goal walled in, so the search takes in every cell it can reach
// before it fails (its cap, four counts a cell of the field, is never met on the field).
void BM_GoalOutOfReach(benchmark::State& state) {
    rt::HeadlessRuntime runtime;
    auto cells = fieldCells();
    const CellPoint goal{kW - 3, kH - 3};
    for (int y = goal.y - 1; y <= goal.y + 1; ++y)
        for (int x = goal.x - 1; x <= goal.x + 1; ++x) cells[y][x] = AStar::X;
    cells[goal.y][goal.x] = AStar::O;
    auto map = zelko::buildWalkMap(cells);
    Walker walker;
    walker.cell = meeting(0, 0);
    AStar star(30, &walker);
    star.setMapNode(map);
    for (auto _ : state) {
        if (star.getRoute(goal.x, goal.y)) {
            state.SkipWithError("the walled-in goal was reached");
            break;
        }
    }
}
BENCHMARK(BM_GoalOutOfReach)->Unit(benchmark::kMicrosecond);

}  // namespace
