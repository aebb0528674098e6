/*
 * Holds a section's cells as one vector per row. Negative sizes are clamped to 0, so the grid can
 * be empty.
 */
#include "field/template/field_status.h"

#include <algorithm>

namespace zelko {

FieldStatus::FieldStatus(int32_t columns, int32_t rows)
    : statusArray(static_cast<size_t>(std::max(rows, 0)),
                  std::vector<int32_t>(static_cast<size_t>(std::max(columns, 0)), 0)) {}

int32_t FieldStatus::getFieldWidth() const {
    return statusArray.empty() ? 0 : static_cast<int32_t>(statusArray.front().size());
}

}  // namespace zelko
