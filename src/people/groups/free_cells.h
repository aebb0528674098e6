#pragma once
#include <cstdint>
#include <optional>

#include "people/services/cell_point.h"

namespace zelko {

class FieldSheet;

// Cells a person may be put on: open floor (0) and room floor (5).
namespace free_cells {

// Random cells of the box (both corners included, column drawn first), at most `draws` of
// them; the first free one.
std::optional<CellPoint> draw(const FieldSheet& sheet, CellPoint min, CellPoint max, int32_t draws);
// The free cell of the box nearest to `from` (fewest steps across and down), none if none is.
std::optional<CellPoint> nearest(const FieldSheet& sheet, CellPoint min, CellPoint max, CellPoint from);

}  // namespace free_cells
}  // namespace zelko
