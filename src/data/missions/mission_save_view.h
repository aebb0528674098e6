#pragma once
#include <cstdint>

namespace zelko {

// What the mission and request records read of the game state.
class MissionSaveView {
public:
    virtual ~MissionSaveView() = default;
    virtual int32_t myLv() const = 0;
    virtual int32_t days() const = 0;
    // Prisoners held, all kinds.
    virtual int32_t human() const = 0;
    // Total violence of the prisoners held.
    virtual int32_t getExpBase() const = 0;
};

}  // namespace zelko
