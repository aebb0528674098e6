#pragma once
#include "scene/clock/time_object.h"

namespace zelko {

// One daily schedule of an escort group: when to eat, work, have free time, bathe and go
// back to the cells, and whether free time is spent at the power plant.
class ScheduleData {
public:
    ScheduleData(TimeObject eat, TimeObject work, TimeObject free, TimeObject bath, TimeObject goHome,
                 bool isElectro = false)
        : EAT_TIME(eat), WORKING_TIME(work), FREE_TIME(free), BATH_TIME(bath), GOHOME_TIME(goHome),
          _isElectro(isElectro) {}

    const TimeObject& getEatTime() const { return EAT_TIME; }
    const TimeObject& getWorkTime() const { return WORKING_TIME; }
    const TimeObject& getFreeTime() const { return FREE_TIME; }
    const TimeObject& getBathTime() const { return BATH_TIME; }
    const TimeObject& getGoHomeTime() const { return GOHOME_TIME; }
    bool isElectro() const { return _isElectro; }

private:
    TimeObject EAT_TIME;
    TimeObject WORKING_TIME;
    TimeObject FREE_TIME;
    TimeObject BATH_TIME;
    TimeObject GOHOME_TIME;
    bool _isElectro;
};

}  // namespace zelko
