#pragma once
#include <cstdint>

namespace rt {
class DisplayObject;
}

namespace zelko {

class ThreadCapture;
class Tutorial_pop;

// What the daily plan screen asks of the game scene: the holder it hands back to, the
// tutorial overlay, the highlight of a control, the capacity overflow, and the two ends of
// the plan (deciding starts the day, cancelling shows the standby button again).
class DailyOrderHost {
public:
    virtual ThreadCapture& popupHolder() = 0;
    // Null while the scene has no tutorial overlay.
    virtual Tutorial_pop* tutorial_pop() = 0;
    // The control being lit, or null.
    virtual const rt::DisplayObject* brighting_target() const = 0;
    virtual void target_lighting(rt::DisplayObject& target) = 0;
    virtual void lighting_stop() = 0;
    virtual bool isCapacityOverflow() const = 0;
    // Stores the plan and starts the day, whose start finalizes the popup in front.
    virtual void decideDailyPlan(int32_t food, int32_t work) = 0;
    virtual void cancel_DailyOrder() = 0;

protected:
    ~DailyOrderHost() = default;
};

}  // namespace zelko
