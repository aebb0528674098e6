#pragma once
#include "scene/clock/quick_mode_observer.h"

namespace zelko {

// What the clock needs of the scene that owns it: its quick-mode list.
class ClockOwner {
public:
    virtual ~ClockOwner() = default;
    virtual void addQuickModeObserver(QuickModeObserver& observer) = 0;
    virtual void removeQuickModeObserver(QuickModeObserver& observer) = 0;
};

}  // namespace zelko
