#pragma once
#include "people/observer/observer_lifetime.h"

namespace zelko {

// Told by the game state after every load and after changes of prisoners, guards, skills and
// facility ranks. An observer destroyed without unregistering is skipped, never called.
class SaveObserver : public ObserverLifetime {
public:
    virtual ~SaveObserver() = default;
    virtual void updateSAVE() = 0;
    // The field container hears only the loads.
    virtual bool isFieldContainer() const { return false; }
};

}  // namespace zelko
