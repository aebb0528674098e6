#pragma once
#include <cstdint>

#include "people/services/cell_point.h"

namespace zelko {

class FieldSheet;

// The cells from (minX, minY) to (maxX, maxY), both ends included.
struct CellRange {
    int32_t minX, maxX, minY, maxY;
};

// A random open-floor cell (code 0) of the range: x and y drawn until the cell is open. After
// 1000 draws the open cell of the range nearest the last draw is taken (the first in row order
// among equals). Fails with a GameError when the range holds no open cell.
CellPoint randomOpenCell(const FieldSheet& sheet, CellRange range);
// The same off row 0 and column 0: x from 1 to width - 1 and y from 1 to height - 1.
CellPoint randomOpenCell(const FieldSheet& sheet);

}  // namespace zelko
