#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "people/pathfinding/node.h"

namespace zelko {

// Rows of nodes, indexed [y][x]. Every finder shares one map and writes only its start and goal
// marks into it, restoring them before its search returns; a map change replaces the map whole.
using WalkMap = std::vector<std::vector<Node>>;

// A new map with one node per cell code, rows top to bottom.
std::shared_ptr<WalkMap> buildWalkMap(const std::vector<std::vector<int32_t>>& cells);

}  // namespace zelko
