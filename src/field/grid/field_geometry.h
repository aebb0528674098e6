#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/int32.h"

namespace zelko::field_geometry {

// A cell is 30 by 30 points; a section 28 by 23 cells; the field three rows of three sections.
inline constexpr int32_t CELL_SIZE = 30;
inline constexpr int32_t SECTION_COLUMNS = 28;
inline constexpr int32_t SECTION_ROWS = 23;
inline constexpr int32_t SECTIONS_ACROSS = 3;
inline constexpr int32_t SECTIONS_DOWN = 3;
inline constexpr int32_t FIELD_COLUMNS = SECTION_COLUMNS * SECTIONS_ACROSS;  // 84
inline constexpr int32_t FIELD_ROWS = SECTION_ROWS * SECTIONS_DOWN;          // 69
inline constexpr int32_t SECTION_WIDTH = SECTION_COLUMNS * CELL_SIZE;        // 840 points
inline constexpr int32_t SECTION_HEIGHT = SECTION_ROWS * CELL_SIZE;          // 690 points

// The cell that holds coordinate p (points from the field's or a section's origin), on one
// axis: ceil(p / 30) - 1, so a point on a cell's left or top edge belongs to the cell before
// it: 0 gives -1 and -45 gives -2. A coordinate that is not a number gives -1, off the field.
inline int32_t cellOf(double p) {
    if (std::isnan(p)) return -1;
    return rt::toInt32(std::ceil(p / CELL_SIZE) - 1);
}

// The cell under a character on one axis: as cellOf, but never below -1.
inline int32_t cellUnder(double p) { return std::max(cellOf(p), -1); }

// The centre of cell c on one axis, in points: 30c + 15.
inline double cellCentre(int32_t c) { return static_cast<double>(c) * CELL_SIZE + CELL_SIZE / 2.0; }

}  // namespace zelko::field_geometry
