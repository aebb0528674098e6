#pragma once

#include "field/grid/cell_rows.h"

namespace zelko {

// The base grid of section 1 to 9 (row by row from the top left of the field): 23 rows of 28
// cell codes, walls, breakable outer walls and openings on floor. A fresh copy on each call.
// Fails with a GameError for any other number.
CellRows sectionBaseGrid(int section);

}  // namespace zelko
