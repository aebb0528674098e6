#pragma once
#include <cstdint>
#include <vector>

namespace zelko {

// The order in which the held characters are placed at day start: pass r = 1, 2, ... visits
// the kinds in ascending order and places one of each kind holding at least r, until the
// total held or the limit is reached. `held[i]` is the count of kind i + 1.
std::vector<int32_t> placementOrder(const std::vector<int32_t>& held, int32_t limit);

}  // namespace zelko
