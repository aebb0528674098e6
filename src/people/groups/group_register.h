#pragma once
#include <cstdint>
#include <map>

namespace zelko {

class Prisoner;

// The escort groups: each registered prisoner's group number, from 1. A prisoner joins the
// highest-numbered group with fewer than five members, else opens the group above the highest
// number in use. Entries do not keep prisoners alive.
class GroupRegister {
public:
    static constexpr int32_t GROUP_SIZE = 5;

    // The prisoner's group, joined now unless it has one.
    int32_t join(const Prisoner& prisoner);
    void leave(const Prisoner& prisoner);
    // 0 for a prisoner without an entry.
    int32_t groupOf(const Prisoner& prisoner) const;
    // The highest group number in use, 0 when none.
    int32_t groupCount() const;

private:
    std::map<const Prisoner*, int32_t> groups_;
};

}  // namespace zelko
