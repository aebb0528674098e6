/*
 * Turns a table of cell codes into a fresh map of search nodes that finders can share.
 */
#include "people/pathfinding/walk_map.h"

namespace zelko {

std::shared_ptr<WalkMap> buildWalkMap(const std::vector<std::vector<int32_t>>& cells) {
    auto map = std::make_shared<WalkMap>();
    map->reserve(cells.size());
    for (size_t y = 0; y < cells.size(); ++y) {
        // Each row keeps its own length, and an empty table gives an empty map.
        auto& row = map->emplace_back();
        row.reserve(cells[y].size());
        for (size_t x = 0; x < cells[y].size(); ++x)
            row.emplace_back(static_cast<int32_t>(x), static_cast<int32_t>(y), cells[y][x]);
    }
    return map;
}

}  // namespace zelko
