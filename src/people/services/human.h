#pragma once
#include <cstdint>
#include <string>

#include "people/observer/human_generator.h"
#include "people/observer/human_observer.h"
#include "people/services/cell_point.h"

namespace zelko {

class TimeKeeper;

// A character (a prisoner or a guard): observable, and an observer of the walk grid.
class Human : public HumanGenerator, public HumanObserver {
public:
    explicit Human(std::string name) : HumanGenerator(std::move(name)) {}

    // The cell under the character: ceil(position / 30) - 1 on each axis, never below -1.
    virtual CellPoint getMyPosition() const = 0;
    // The escort group (1 and up, 0 for none). Setting it takes that group's schedule.
    virtual int32_t myGroup() const = 0;
    virtual void setMyGroup(int32_t group) = 0;
    // Keeps the clock and listens to its half hours until the character is torn down.
    virtual void setKeeper(TimeKeeper& keeper) = 0;
    // On every half hour: takes the destination of a schedule time that matches the clock.
    virtual void onHalfHour() = 0;
};

}  // namespace zelko
