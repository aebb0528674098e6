#pragma once
#include <optional>
#include <vector>

#include "people/pathfinding/walk_map.h"
#include "people/services/cell_point.h"

namespace zelko::testing {

// The route search step by step as first written, for comparison with the finder: it clears
// every node, takes the first of the open list as sorted on every pass (f ascending, the
// newest first among equal f) and tells list members by their cells. Works on its own copy of
// the map. None when the search fails; `limited` fails it once more than
// `AStar::SEARCH_LIMIT` neighbours were examined.
std::optional<std::vector<CellPoint>> literalSearch(WalkMap map, CellPoint start, CellPoint goal, bool riot,
                                                    bool limited);

}  // namespace zelko::testing
