#pragma once
#include "people/observer/observer_lifetime.h"

namespace zelko {

class TimeKeeper;

// A clock face told after every game minute and at the start of every night.
class TimeMirror : public ObserverLifetime {
public:
    virtual ~TimeMirror() = default;
    virtual void mirroring(TimeKeeper& keeper) = 0;
};

}  // namespace zelko
