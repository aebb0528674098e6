#pragma once
#include <string>

#include "scene/popup/thread_capture.h"
#include "support/fakes/services/call_log.h"
#include "ui/hud/plan/daily_order_host.h"

namespace zelko::testing {

// The scene's side of the plan screen. Logs as "scene.<operation>" (the plan as
// "scene.decideDailyPlan 2 3"); like the day start, the plan's decision finalizes the popup in
// front, and a hand-back clears the front.
class FakeDailyOrderHost : public ThreadCapture, public DailyOrderHost {
public:
    explicit FakeDailyOrderHost(CallLog& log) : log_(log) {}

    ThreadCapture& popupHolder() override { return *this; }
    Tutorial_pop* tutorial_pop() override { return tutorial; }
    const rt::DisplayObject* brighting_target() const override { return lit; }
    void target_lighting(rt::DisplayObject& target) override {
        lit = &target;
        log_.add("scene.target_lighting");
    }
    void lighting_stop() override {
        lit = nullptr;
        log_.add("scene.lighting_stop");
    }
    bool isCapacityOverflow() const override { return overflow; }
    void decideDailyPlan(int32_t food, int32_t work) override {
        log_.add("scene.decideDailyPlan " + std::to_string(food) + " " + std::to_string(work));
        if (finalizeOnDecide && _myThread) _myThread->finalize();
    }
    void cancel_DailyOrder() override { log_.add("scene.cancel_DailyOrder"); }
    void registThread() override {}
    void threadEnd() override {
        _myThread = nullptr;
        log_.add("scene.threadEnd");
    }
    // Puts a popup in front, as the scene's front switch does before its run.
    void front(IThreadObject* popup) { _myThread = popup; }

    Tutorial_pop* tutorial = nullptr;
    const rt::DisplayObject* lit = nullptr;
    bool overflow = false;
    bool finalizeOnDecide = true;

private:
    CallLog& log_;
};

}  // namespace zelko::testing
