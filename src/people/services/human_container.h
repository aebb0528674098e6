#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/container.h"

namespace zelko {

class Human;
class HumanMediator;

// The people layer of the field: makes, places and removes the characters, and shows the
// riot effects above them.
class HumanContainer : public rt::Container {
public:
    virtual void setMyMediator(HumanMediator& mediator) = 0;
    // A prisoner of kind 1..12 at the centre of cell (x, y), registered with the manager.
    virtual void addPrisoner(int32_t x, int32_t y, int32_t kind) = 0;
    // A guard of kind 1..6, placed in front of the prisoners in the list.
    virtual void addPolice(int32_t x, int32_t y, int32_t kind) = 0;
    // The chicken, its top-left at cell (x, y).
    virtual void addCock(int32_t x, int32_t y) = 0;
    virtual void removeAllPolice() = 0;
    // The live characters, guards first; not the chicken.
    virtual std::vector<Human*> havePersons() const = 0;
    // Puts the character at the centre of cell (x, y).
    virtual void setStagePoint(Human& person, int32_t x, int32_t y) = 0;
    // Tells every guard, then every prisoner, that the day starts.
    virtual void notify_day_Start() = 0;
    virtual void _start() = 0;
    virtual void toBoudou() = 0;
    virtual void toBoudouEnd() = 0;
    // The clock's MINUTE listener: riot effects while a riot runs.
    virtual void minute_loop() = 0;
};

}  // namespace zelko
