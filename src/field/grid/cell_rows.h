#pragma once
#include <cstdint>
#include <vector>

namespace zelko {

// Rows of cell codes, indexed [y][x]: row first, then column.
using CellRows = std::vector<std::vector<int32_t>>;

}  // namespace zelko
