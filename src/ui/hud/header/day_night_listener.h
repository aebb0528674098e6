#pragma once
#include "people/observer/observer_lifetime.h"

namespace zelko {

// Told by the game scene at the start of every day and every night.
class DayNightListener : public ObserverLifetime {
public:
    virtual ~DayNightListener() = default;
    virtual void updateDayOrNight(bool night) = 0;
};

}  // namespace zelko
