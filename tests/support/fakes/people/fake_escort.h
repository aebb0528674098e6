/*
 * Extends the stepped characters with what passes between a guard and its prisoners. Schedule,
 * kind, moving flag and controlled group are answered from public fields, while orders and
 * notifications go through the inherited note, which puts the character's name in front.
 */
#pragma once
#include <string>
#include <vector>

#include "support/fakes/people/fake_stepped_humans.h"

namespace zelko::testing {

// A prisoner that logs what its guard and the manager tell it.
class EscortPrisoner final : public SteppedHuman<Prisoner> {
public:
    EscortPrisoner(CallLog& log, std::string name, int32_t kind = 1) : SteppedHuman(log, std::move(name)), kind(kind) {}
    const ScheduleData* provideMySchedule() const override { return schedule; }
    int32_t getMySkinNo() const override { return kind; }
    bool isMoving() const override { return moving; }
    void updateMyByPolice(int32_t order, int32_t index) override {
        // Order 2 and index 0 give "updateMyByPolice 2 0" after the name and a dot.
        note("updateMyByPolice " + std::to_string(order) + " " + std::to_string(index));
    }
    void getMyPolice() override { note("getMyPolice"); }
    void resurrection(CellPoint at, int32_t skinNo) override {
        // Place and kind are taken over, so getMyPosition and getMySkinNo answer with the new
        // values from here on.
        cell = at;
        kind = skinNo;
        note("resurrection " + std::to_string(skinNo));
    }

    int32_t kind;
    bool moving = false;
    // Not owned; null until a test sets it.
    const ScheduleData* schedule = nullptr;
};

// A guard with a settable group that logs the manager's calls.
class EscortPolice final : public SteppedHuman<Police> {
public:
    using SteppedHuman::SteppedHuman;
    void copySchedule() override { note("copySchedule"); }
    int32_t myControllGroupNo() const override { return controlGroup; }
    void reloadMyControllers() override { note("reloadMyControllers"); }
    void notifyMyPrisoners() override { note("notifyMyPrisoners"); }

    int32_t controlGroup = 0;
};

}  // namespace zelko::testing
