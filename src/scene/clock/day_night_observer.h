#pragma once
#include "people/observer/observer_lifetime.h"

namespace zelko {

// Told by the game scene at every day start and every night start (the footer, the header, the
// field).
class DayNightObserver : public ObserverLifetime {
public:
    virtual ~DayNightObserver() = default;
    virtual void updateDayOrNight(bool night) = 0;
};

}  // namespace zelko
