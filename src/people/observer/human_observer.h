#pragma once
#include "people/observer/observer_lifetime.h"

namespace zelko {

class HumanGenerator;

// An observer of a `HumanGenerator`: the characters and the people manager.
class HumanObserver : public ObserverLifetime {
public:
    virtual ~HumanObserver() = default;

    // The observed object changed.
    virtual void update(HumanGenerator& generator) = 0;
    // The field's cells changed.
    virtual void updateMAP() = 0;
};

}  // namespace zelko
