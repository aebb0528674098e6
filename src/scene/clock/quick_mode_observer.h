#pragma once
#include "people/observer/observer_lifetime.h"

namespace zelko {

// Told of every switch of the scene's quick mode.
class QuickModeObserver : public ObserverLifetime {
public:
    virtual ~QuickModeObserver() = default;
    virtual void quickModeUpdate(bool quickStatus) = 0;
};

}  // namespace zelko
