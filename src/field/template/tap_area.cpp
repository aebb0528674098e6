/*
 * Stores a tap as local cell, section and global cell together, so the two coordinate pairs
 * describe the same tap.
 */
#include "field/template/tap_area.h"

#include "field/grid/field_sheet.h"
#include "field/template/field_templete.h"

namespace zelko {

void TapArea::record(int32_t localX, int32_t localY, FieldTemplete& section) {
    cellX = localX;
    cellY = localY;
    targetField = &section;
    globalX = sheet_.getGlobalX(localX, section);
    globalY = sheet_.getGlobalY(localY, section);
}

}  // namespace zelko
