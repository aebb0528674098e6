/*
 * Supplies the object for an empty slot, whose picture is shown with the door hidden at each
 * level, level 0 included.
 */
#include "field/objects/blank.h"

#include "field/objects/digit_rows.h"

namespace zelko {

Blank::Blank() : FieldObjectExtend("Blank") {
    myName = "空のスペース";
    // Called from this constructor body, the virtual call reaches Blank's own override, not the
    // base one that throws.
    _init();
}

void Blank::_init() { createField(createDefaultElement()); }

CellRows Blank::createDefaultElement() const { return digitRows({"11111", "11111", "11111", "11111", "11111"}); }

bool Blank::getImage() {
    showPicture(false);
    return true;
}

}  // namespace zelko
