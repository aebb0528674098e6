/*
 * Works out every answer from one map of prisoner address to group number. No counter is stored,
 * so member counts and the highest number are recomputed on each call.
 */
#include "people/groups/group_register.h"

#include <algorithm>

namespace zelko {

int32_t GroupRegister::join(const Prisoner& prisoner) {
    if (const int32_t held = groupOf(prisoner); held > 0) return held;
    std::map<int32_t, int32_t> members;
    for (const auto& [who, group] : groups_) ++members[group];
    // Stands when the loop finds no room. With five in group 1 and three in group 2 the loop picks
    // 2; with both full the result is 3.
    int32_t group = groupCount() + 1;
    // Highest number first; numbers without members are not in the table.
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->second < GROUP_SIZE) {
            group = it->first;
            break;
        }
    }
    groups_[&prisoner] = group;
    return group;
}

void GroupRegister::leave(const Prisoner& prisoner) { groups_.erase(&prisoner); }

int32_t GroupRegister::groupOf(const Prisoner& prisoner) const {
    auto it = groups_.find(&prisoner);
    return it == groups_.end() ? 0 : it->second;
}

int32_t GroupRegister::groupCount() const {
    int32_t highest = 0;
    for (const auto& [who, group] : groups_) highest = std::max(highest, group);
    return highest;
}

}  // namespace zelko
