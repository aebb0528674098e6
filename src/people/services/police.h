#pragma once
#include <cstdint>

#include "people/services/human.h"

namespace zelko {

class Police : public Human {
public:
    using Human::Human;
    // Takes the schedule of the first prisoner it leads, or none.
    virtual void copySchedule() = 0;
    // The group escorted today, 0 for none.
    virtual int32_t myControllGroupNo() const = 0;
};

}  // namespace zelko
