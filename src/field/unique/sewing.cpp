/*
 * Supplies the sewing shop's grid and the prefix of its skin names.
 */
#include "field/unique/sewing.h"

#include "field/objects/digit_rows.h"

namespace zelko {

Sewing::Sewing() : SkinnedFacility("Sewing", "SewingLv_") { _init(); }

void Sewing::_init() { createField(createDefaultElement()); }

CellRows Sewing::createDefaultElement() const {
    // Odd rows 1 to 17 hold four 2s each, the 36 work spots, with a table row below each. Their
    // columns alternate between 1, 3, 5, 7 and 2, 4, 6, 8.
    return digitRows({
        "5555555555", "5252525255", "5111111115", "5525252525", "5111111115", "5252525255",
        "5111111115", "5525252525", "5111111115", "5252525255", "5111111115", "5525252525",
        "5111111115", "5252525255", "5111111115", "5525252525", "5111111115", "5252525255",
        "5111111115", "5555555555", "5111555555", "5111551155",
    });
}

}  // namespace zelko
