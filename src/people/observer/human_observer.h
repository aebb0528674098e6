#pragma once
#include "people/observer/observer_lifetime.h"

namespace zelko {

class HumanGenerator;

// An observer of a `HumanGenerator`: the characters and the people manager.
class HumanObserver {
public:
    virtual ~HumanObserver() = default;

    // The observed object changed.
    virtual void update(HumanGenerator& generator) = 0;
    // The field's cells changed.
    virtual void updateMAP() = 0;

    const ObserverLifetime& observerLifetime() const { return lifetime_; }

private:
    ObserverLifetime lifetime_;
};

}  // namespace zelko
