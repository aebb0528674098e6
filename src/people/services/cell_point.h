#pragma once
#include <cstdint>

namespace zelko {

// A cell of the walk grid: column x, row y.
struct CellPoint {
    int32_t x = 0, y = 0;
    bool operator==(const CellPoint&) const = default;
};

}  // namespace zelko
