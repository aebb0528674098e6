/*
 * Stands in for the tutorial overlay in tests, writing calls to a CallLog the caller owns and
 * answering from public fields the test sets beforehand. Starting a scenario and showing the
 * overlay are separate steps: setMasta leaves `visible` alone and run turns it on.
 */
#pragma once
#include <set>
#include <string>

#include "support/fakes/services/call_log.h"
#include "ui/dialogs/services/tutorial_pop.h"

namespace zelko::testing {

// Logs as "tutorial.<operation>"; scenarios listed in `done` answer false.
class FakeTutorial final : public Tutorial_pop {
public:
    explicit FakeTutorial(CallLog& log) : log_(log) { visible = false; }
    void _init(Main&) override { log_.add("tutorial._init"); }
    bool setMasta(std::string_view scenario) override {
        last = std::string(scenario);
        log_.add("tutorial.setMasta");
        // With `done` holding "a", setMasta("a") returns false yet still stores "a" in `last`.
        return !done.count(last);
    }
    void run() override {
        visible = true;
        log_.add("tutorial.run");
    }
    // A null `target` accepts every control here, while awaits then matches none.
    bool checkTarget(const rt::DisplayObject* control) const override { return !target || control == target; }
    bool awaits(const rt::DisplayObject& control) const override { return target == &control; }
    int dialogFrame() const override { return frame; }
    void _remove() override { log_.add("tutorial._remove"); }

private:
    CallLog& log_;

public:
    std::set<std::string> done;
    std::string last;
    const rt::DisplayObject* target = nullptr;
    int frame = 1;
};

}  // namespace zelko::testing
