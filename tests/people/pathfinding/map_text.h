#pragma once
#include <memory>
#include <string>
#include <vector>

#include "people/pathfinding/a_star.h"
#include "people/pathfinding/walk_map.h"

namespace zelko::testing {

// A walk map from rows of code digits ("0" open, "1" wall, "5" room floor, "6" breakable wall...).
inline std::shared_ptr<WalkMap> mapFromText(const std::vector<std::string>& rows) {
    std::vector<std::vector<int32_t>> cells;
    for (const auto& r : rows) {
        auto& row = cells.emplace_back();
        for (char c : r) row.push_back(c - '0');
    }
    return buildWalkMap(cells);
}

// The codes of the map, row by row, to see that a search left them as they were.
inline std::vector<std::vector<int32_t>> codesOf(const WalkMap& map) {
    std::vector<std::vector<int32_t>> out;
    for (const auto& row : map) {
        auto& r = out.emplace_back();
        for (const auto& n : row) r.push_back(n.state);
    }
    return out;
}

// The cells of a route, first step first.
inline std::vector<CellPoint> cellsOf(const AStar::Route& route) {
    std::vector<CellPoint> out;
    for (const auto& n : route) out.push_back({n.x, n.y});
    return out;
}

}  // namespace zelko::testing
