#pragma once
#include "people/services/cell_point.h"

namespace zelko {

class FieldSheet;

// A random open-floor cell (code 0) off row 0 and column 0: x drawn from 1 to width - 1 and y
// from 1 to height - 1 until the cell is open. After 1000 draws the open cell nearest the last
// draw is taken (the first in row order among equals). Fails with a GameError when the drawing
// range holds no open cell.
CellPoint randomOpenCell(const FieldSheet& sheet);

}  // namespace zelko
