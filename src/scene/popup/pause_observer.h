#pragma once
#include "people/observer/observer_lifetime.h"

namespace zelko {

// Told of every change of the scene's pause flag (the people manager).
class PauseObserver : public ObserverLifetime {
public:
    virtual ~PauseObserver() = default;
    virtual void updatePause(bool pauseFlg) = 0;
};

}  // namespace zelko
