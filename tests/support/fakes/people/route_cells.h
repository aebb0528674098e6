#pragma once
#include <vector>

#include "people/pathfinding/a_star.h"

namespace zelko::testing {

// The cells of a route, first step first, for comparing routes.
inline std::vector<CellPoint> cells(const AStar::Route& route) {
    std::vector<CellPoint> out;
    for (const Node& n : route) out.push_back({n.x, n.y});
    return out;
}

}  // namespace zelko::testing
