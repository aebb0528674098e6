/*
 * Copies a footprint's cell codes onto the walk grid one at a time, shifting each by the global
 * cell given for its top-left corner.
 */
#include "field/grid/write_footprint.h"

namespace zelko {

void writeFootprint(FieldSheet& sheet, const FieldElements& footprint, int32_t global_x, int32_t global_y) {
    const CellRows& rows = footprint.getElement();
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t k = 0; k < rows[i].size(); ++k) {
            // The row is passed before the column: with global_x 10 and global_y 4, rows[1][2]
            // goes to row 5, column 12.
            sheet.setCellStatus(global_y + static_cast<int32_t>(i), global_x + static_cast<int32_t>(k), rows[i][k]);
        }
    }
}

}  // namespace zelko
