#pragma once
#include <initializer_list>
#include <string_view>

#include "field/grid/cell_rows.h"

namespace zelko {

// Footprint rows written one digit a cell, top row first: {"11111", "15551", ...}. Fails with
// a GameError on anything but a digit.
CellRows digitRows(std::initializer_list<std::string_view> rows);

}  // namespace zelko
