#pragma once
#include <cstdint>
#include <string>

#include "people/observer/human_generator.h"
#include "people/observer/human_observer.h"
#include "people/services/cell_point.h"

namespace zelko {

class HumanMediator;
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

    // What the people manager asks of a character; nothing by default.
    // Set at registration (none after it); the character takes its cell size from it.
    virtual void setMyMediator(HumanMediator* mediator) {}
    // Takes the manager's current walk map.
    virtual void setMapNode() {}
    // One step of the character's walk.
    virtual void move_next_loop() {}
    // A route is being walked; false by default.
    virtual bool isMoving() const { return false; }
    // The cell a follower walks to: behind the character on its latest step; its own cell by default.
    virtual CellPoint getMyMemento() const { return getMyPosition(); }
    // Walking and arrival actions stop.
    virtual void toFreeze() {}
    virtual void toBoudou() {}
    virtual void toBoudouEnd() {}
    virtual void notifyQuickMode(bool isHighSpeed) {}
    // Clean-up when the character is taken off the field.
    virtual void _remove() {}
};

}  // namespace zelko
