/*
 * Keeps the guards in a vector indexed by group number, growing it on demand and emptying slots in
 * place.
 */
#include "people/groups/guard_table.h"

#include <cstddef>

namespace zelko {

int32_t GuardTable::provide(Police& guard, int32_t groups) {
    // One slot more than there are groups, because index 0 is unused: three groups need size 4. A
    // smaller count later does not shrink it.
    if (static_cast<int32_t>(guards_.size()) < groups + 1) guards_.resize(static_cast<std::size_t>(groups) + 1, nullptr);
    for (int32_t g = 1; g <= groups; ++g) {
        if (!guards_[static_cast<std::size_t>(g)]) {
            guards_[static_cast<std::size_t>(g)] = &guard;
            return g;
        }
    }
    return 0;
}

Police* GuardTable::guardOf(int32_t group) const {
    if (group < 1 || group >= static_cast<int32_t>(guards_.size())) return nullptr;
    return guards_[static_cast<std::size_t>(group)];
}

bool GuardTable::drop(const Police& guard) {
    bool held = false;
    for (auto& g : guards_) {
        if (g == &guard) {
            g = nullptr;
            held = true;
        }
    }
    return held;
}

}  // namespace zelko
