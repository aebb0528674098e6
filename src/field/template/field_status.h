#pragma once
#include <cstdint>

#include "field/grid/cell_rows.h"

namespace zelko {

// A section's own grid of cell codes, [row][column]. Once the walk grid is joined it serves
// only for the section's size and as the source that was copied.
class FieldStatus {
public:
    // `columns` by `rows` cells of 0.
    FieldStatus(int32_t columns, int32_t rows);

    void setFieldSheet(CellRows rows) { statusArray = std::move(rows); }
    const CellRows& getFieldSheet() const { return statusArray; }
    // The length of row 0 (0 without rows) and the number of rows.
    int32_t getFieldWidth() const;
    int32_t getFieldHeight() const { return static_cast<int32_t>(statusArray.size()); }

private:
    CellRows statusArray;
};

}  // namespace zelko
