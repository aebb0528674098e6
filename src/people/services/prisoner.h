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
    // The guard's order and the prisoner's place in its line; nothing by default.
    virtual void updateMyByPolice(int32_t order, int32_t index) {}
    // Asks the manager again for its group's guard; nothing by default.
    virtual void getMyPolice() {}
    // Comes back as another kind on a cell; nothing by default.
    virtual void resurrection(CellPoint respawn, int32_t skinNo) {}
};

}  // namespace zelko
