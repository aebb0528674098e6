#pragma once
#include <cstdint>

#include "people/services/human.h"

namespace zelko {

class Police : public Human {
public:
    // The orders a guard gives its line: walk behind it, or move on their own.
    static constexpr int32_t FOLLOW = 100;
    static constexpr int32_t FREE = 200;

    using Human::Human;
    // Takes the schedule of the first prisoner it leads, or none.
    virtual void copySchedule() = 0;
    // The group escorted today, 0 for none.
    virtual int32_t myControllGroupNo() const = 0;
    // The line becomes the group's prisoners as the manager lists them now; nothing by default.
    virtual void reloadMyControllers() {}
    // Tells each prisoner of the line the order and its place; nothing by default.
    virtual void notifyMyPrisoners() {}
    // Whom the prisoner at frontIndex + 1 follows: the guard below 0, none past the line.
    virtual Human* getMyFrontCharactor(int32_t frontIndex) { return nullptr; }
};

}  // namespace zelko
