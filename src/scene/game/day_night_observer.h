#pragma once
#include "people/observer/observer_lifetime.h"

namespace zelko {

class GameScene;

// Told at every day start and every night start (the footer, the header, the field).
class DayNightObserver : public ObserverLifetime {
public:
    virtual ~DayNightObserver() = default;
    virtual void updateDayOrNight(GameScene& scene) = 0;
};

}  // namespace zelko
