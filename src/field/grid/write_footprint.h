#pragma once
#include <cstdint>

#include "field/grid/field_elements.h"
#include "field/grid/field_sheet.h"

namespace zelko {

// Writes the footprint into the walk grid with its top-left code on global cell
// (global_x, global_y), row by row, overwriting what was there. Cells that fall outside the
// grid are skipped. The grid tells its observers on the next frame.
void writeFootprint(FieldSheet& sheet, const FieldElements& footprint, int32_t global_x, int32_t global_y);

}  // namespace zelko
