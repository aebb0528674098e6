/*
 * Provides one class for all rooms, which share a footprint and take their art from the key.
 */
#include "field/objects/slot_room.h"

#include "field/objects/digit_rows.h"

namespace zelko {

SlotRoom::SlotRoom(std::string_view classKey) : FieldObjectExtend(classKey) { _init(); }

void SlotRoom::_init() { createField(createDefaultElement()); }

CellRows SlotRoom::createDefaultElement() const {
    // Code 5 in the bottom row continues the floor through the wall.
    return digitRows({"11111", "15551", "15551", "15551", "11511"});
}

}  // namespace zelko
