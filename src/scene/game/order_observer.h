#pragma once
#include "people/observer/observer_lifetime.h"

namespace zelko {

class GameScene;

// Told when the day's plan is decided (the field, the people manager).
class OrderObserver : public ObserverLifetime {
public:
    virtual ~OrderObserver() = default;
    virtual void orderUpdate(GameScene& scene) = 0;
};

}  // namespace zelko
