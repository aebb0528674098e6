/*
 * Two sibling fakes, one for each kind of character, that answer questions from public fields and
 * log notifications as name, dot and operation. With the name in front, several characters can
 * share one log and still be told apart. Questions leave no entry.
 */
#pragma once
#include <string>

#include "people/services/police.h"
#include "people/services/prisoner.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// Characters with settable answers; their calls go to the shared log under their name.
class FakePrisoner final : public Prisoner {
public:
    FakePrisoner(CallLog& log, std::string name, int32_t kind = 1) : Prisoner(name), log_(log), kind(kind) {}
    CellPoint getMyPosition() const override { return cell; }
    int32_t myGroup() const override { return group; }
    void setMyGroup(int32_t g) override {
        // The entry leaves out the number: the log shows that a group was set, this field shows
        // which.
        group = g;
        log_.add(getName() + ".setMyGroup");
    }
    void setKeeper(TimeKeeper&) override { log_.add(getName() + ".setKeeper"); }
    void onHalfHour() override { log_.add(getName() + ".onHalfHour"); }
    void update(HumanGenerator&) override { log_.add(getName() + ".update"); }
    void updateMAP() override { log_.add(getName() + ".updateMAP"); }
    const ScheduleData* provideMySchedule() const override { return schedule; }
    int32_t getMySkinNo() const override { return kind; }

private:
    CallLog& log_;

public:
    int32_t kind;
    int32_t group = 0;
    CellPoint cell;
    // Not owned; provideMySchedule passes the null on until a test sets it.
    const ScheduleData* schedule = nullptr;
};

// Mirrors FakePrisoner without the skin number and schedule. copySchedule is logged but copies
// nothing.
class FakePolice final : public Police {
public:
    FakePolice(CallLog& log, std::string name) : Police(name), log_(log) {}
    CellPoint getMyPosition() const override { return cell; }
    int32_t myGroup() const override { return group; }
    void setMyGroup(int32_t g) override {
        group = g;
        log_.add(getName() + ".setMyGroup");
    }
    void setKeeper(TimeKeeper&) override { log_.add(getName() + ".setKeeper"); }
    void onHalfHour() override { log_.add(getName() + ".onHalfHour"); }
    void update(HumanGenerator&) override { log_.add(getName() + ".update"); }
    void updateMAP() override { log_.add(getName() + ".updateMAP"); }
    void copySchedule() override { log_.add(getName() + ".copySchedule"); }
    int32_t myControllGroupNo() const override { return controlGroup; }

private:
    CallLog& log_;

public:
    int32_t group = 0;
    // Independent of group: setMyGroup leaves it alone, so myControllGroupNo answers 0 until a
    // test changes it.
    int32_t controlGroup = 0;
    CellPoint cell;
};

}  // namespace zelko::testing
