#pragma once
#include <cstdint>

#include "people/services/human.h"
#include "scene/clock/schedule_data.h"

namespace zelko {

class Prisoner : public Human {
public:
    using Human::Human;
    // The schedule of the prisoner's group; none before it has a group.
    virtual const ScheduleData* provideMySchedule() const = 0;
    // The prisoner's kind, 1..12.
    virtual int32_t getMySkinNo() const = 0;
    // The riot tint on and off; nothing by default.
    virtual void toAngry() {}
    virtual void toFine() {}
};

}  // namespace zelko
