#pragma once
#include <cstdint>

#include "field/grid/cell_rows.h"

namespace zelko {

// A field object's footprint: the cell codes it writes into the walk grid, row by row from
// the top, with its top-left code on the object's top-left cell.
class FieldElements {
public:
    explicit FieldElements(CellRows rows) : elementArray(std::move(rows)) {}

    // The rows themselves, not a copy.
    const CellRows& getElement() const { return elementArray; }
    // The length of the first row; 0 for a footprint without rows.
    int32_t getElementWidth() const;
    int32_t getElementHeight() const { return static_cast<int32_t>(elementArray.size()); }

private:
    CellRows elementArray;
};

}  // namespace zelko
