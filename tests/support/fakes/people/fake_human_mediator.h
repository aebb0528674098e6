/*
 * Writes each command to the shared log and keeps the arguments of three of them, the container
 * and the two flags, in public fields. The tray cells are answered without an entry, so asking for
 * them does not disturb an expected sequence of calls.
 */
#pragma once
#include "people/services/human_mediator.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// Records every call as "mediator.<operation>"; the tray cells and the last flags are settable.
class FakeHumanMediator final : public HumanMediator {
public:
    explicit FakeHumanMediator(CallLog& log) : log_(log) {}
    void setHumanContainer(HumanContainer& c) override {
        // Only the address is kept; the container stays owned by the caller.
        container = &c;
        log_.add("mediator.setHumanContainer");
    }
    void my_loop() override { log_.add("mediator.my_loop"); }
    CellPoint getUketoriPt() const override { return uketori; }
    CellPoint getHenkyakuPt() const override { return henkyaku; }
    void _start() override { log_.add("mediator._start"); }
    void dayEnd() override { log_.add("mediator.dayEnd"); }
    void toFreeze() override { log_.add("mediator.toFreeze"); }
    void toInvisible() override { log_.add("mediator.toInvisible"); }
    void toBoudou() override { log_.add("mediator.toBoudou"); }
    void toBoudouEnd() override { log_.add("mediator.toBoudouEnd"); }
    void orderUpdate(GameScene&) override { log_.add("mediator.orderUpdate"); }
    void update(HumanGenerator&) override { log_.add("mediator.update"); }
    void updateMAP() override { log_.add("mediator.updateMAP"); }
    void quickModeUpdate(bool q) override {
        // The entry does not carry the value, so on and off look alike in the log and only this
        // field tells them apart.
        quick = q;
        log_.add("mediator.quickModeUpdate");
    }
    void updatePause(bool p) override {
        paused = p;
        log_.add("mediator.updatePause");
    }

private:
    // Must outlive the fake, which writes to it on each command.
    CallLog& log_;

public:
    HumanContainer* container = nullptr;
    CellPoint uketori, henkyaku;
    bool quick = false, paused = false;
};

}  // namespace zelko::testing
