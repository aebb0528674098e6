/*
 * Puts the same recording behaviour on top of whichever character class the template is given, so
 * the kinds differ only in a few overrides. Manager calls go through note into the log. Steps take
 * another path: they are counted, then the name is appended to an optional list, then an optional
 * hook runs.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "people/services/human_mediator.h"
#include "people/services/police.h"
#include "people/services/prisoner.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// What the people manager tells a character, logged under the character's name; steps are
// counted rather than logged.
template <class Kind>
class SteppedHuman : public Kind {
public:
    SteppedHuman(CallLog& log, std::string name) : Kind(std::move(name)), log_(log) {}

    CellPoint getMyPosition() const override { return cell; }
    int32_t myGroup() const override { return group; }
    void setMyGroup(int32_t g) override { group = g; }
    void setKeeper(TimeKeeper&) override {}
    void onHalfHour() override {}
    void update(HumanGenerator&) override {}
    void updateMAP() override { note("updateMAP"); }

    void setMyMediator(HumanMediator* m) override {
        mediator = m;
        // Null is accepted and logged differently, so a test can tell detaching from attaching.
        note(m ? "setMyMediator" : "setMyMediator(none)");
    }
    void setMapNode() override { note("setMapNode"); }
    void move_next_loop() override {
        ++steps;
        // One list given to several characters shows the order in which they were stepped.
        if (stepLog) stepLog->push_back(this->getName());
        // Calling an empty std::function throws, hence the test.
        if (onStep) onStep();
    }
    void toFreeze() override { note("toFreeze"); }
    void toBoudou() override { note("toBoudou"); }
    void toBoudouEnd() override { note("toBoudouEnd"); }
    void notifyQuickMode(bool on) override { note(on ? "quick" : "normal"); }
    void _remove() override { note("_remove"); }

    int steps = 0;
    // When set, every step appends the name.
    std::vector<std::string>* stepLog = nullptr;
    // Runs inside each step, after it is counted.
    std::function<void()> onStep;
    HumanMediator* mediator = nullptr;
    CellPoint cell;
    int32_t group = 0;

protected:
    // The base class depends on Kind, so getName is found only through this->; a bare call would
    // not compile.
    void note(const std::string& what) { log_.add(this->getName() + "." + what); }

private:
    // Private, so derived classes log through note and their entries keep the name in front.
    CallLog& log_;
};

class SteppedPrisoner final : public SteppedHuman<Prisoner> {
public:
    using SteppedHuman::SteppedHuman;
    const ScheduleData* provideMySchedule() const override { return nullptr; }
    int32_t getMySkinNo() const override { return 1; }
    void toAngry() override { note("toAngry"); }
    void toFine() override { note("toFine"); }
};

// Schedule copying leaves no entry here and the controlled group is fixed at 0; EscortPolice logs
// the one and lets a test set the other.
class SteppedPolice final : public SteppedHuman<Police> {
public:
    using SteppedHuman::SteppedHuman;
    void copySchedule() override {}
    int32_t myControllGroupNo() const override { return 0; }
};

// The chicken: a plain character.
using SteppedCock = SteppedHuman<Human>;

}  // namespace zelko::testing
