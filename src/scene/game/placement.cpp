/*
 * Deals the held characters out kind by kind in rounds, so that a low limit is shared among the
 * kinds instead of being used up by the first.
 */
#include "scene/game/placement.h"

#include <algorithm>

namespace zelko {

std::vector<int32_t> placementOrder(const std::vector<int32_t>& held, int32_t limit) {
    int64_t total = 0;
    int32_t most = 0;
    for (int32_t n : held) {
        total += std::max(n, 0);
        most = std::max(most, n);
    }
    const auto goal = static_cast<size_t>(std::min<int64_t>(total, std::max(limit, 0)));
    std::vector<int32_t> order;
    order.reserve(goal);
    // With held {2, 0, 1} and limit 10, round 1 gives 1, 3 and round 2 gives 1.
    for (int32_t r = 1; r <= most && order.size() < goal; ++r) {
        for (size_t k = 0; k < held.size() && order.size() < goal; ++k) {
            if (r <= held[k]) order.push_back(static_cast<int32_t>(k + 1));
        }
    }
    return order;
}

}  // namespace zelko
