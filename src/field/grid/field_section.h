#pragma once
#include <cstdint>

#include "field/grid/cell_rows.h"

namespace zelko {

// What the walk grid needs of one of the nine sections: its own base grid, copied once when
// the grid is joined, and its box in global cells. The section template implements it.
class FieldSection {
public:
    virtual ~FieldSection() = default;

    // The section's own rows of codes, 23 rows of 28.
    virtual const CellRows& getFieldSheet() const = 0;
    // The global cell lies in the section's box, edges included.
    virtual bool checkIncluding(int32_t global_x, int32_t global_y) const = 0;
};

}  // namespace zelko
