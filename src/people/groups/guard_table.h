#pragma once
#include <cstdint>
#include <vector>

namespace zelko {

class Police;

// The day's guard of each escort group, by group number; a group has at most one.
class GuardTable {
public:
    // A new day: no group has a guard.
    void clear() { guards_.clear(); }
    // The lowest group from 1 to `groups` without a guard now has this one; 0 when all have one.
    int32_t provide(Police& guard, int32_t groups);
    Police* guardOf(int32_t group) const;
    // The guard leaves every group it held; true when it held one.
    bool drop(const Police& guard);

private:
    // Index 0 stands for no group.
    std::vector<Police*> guards_;
};

}  // namespace zelko
