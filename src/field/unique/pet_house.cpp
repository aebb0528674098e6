/*
 * Gives the chicken house its fixed grid of nine rows by six columns, with 0 for the open cells
 * and 1 for the wall.
 */
#include "field/unique/pet_house.h"

#include "field/objects/digit_rows.h"

namespace zelko {

Pet_House::Pet_House() : FieldObject("Pet_House") { _init(); }

void Pet_House::_init() { createField(createDefaultElement()); }

CellRows Pet_House::createDefaultElement() const {
    return digitRows({"111111", "111111", "111111", "100001", "100001", "000001", "000001", "100001", "111111"});
}

}  // namespace zelko
