#pragma once
#include <memory>

#include "platform/display/display_object.h"
#include "platform/events/event_dispatcher.h"

namespace zelko {

class MyScroll;

// The scroll bar of a MyScroll: the thumb follows the content, and a pointer moving over the
// track sets the content's position.
class DepthManager {
public:
    DepthManager(std::shared_ptr<rt::DisplayObject> track, std::shared_ptr<rt::DisplayObject> thumb, MyScroll& monitor);

    // Shows the fraction f (1 at the start of the range, 0 at its end).
    void synchroDepth(double f);
    void _remove();

    std::shared_ptr<rt::DisplayObject> myDepth, myBar;
    MyScroll* myMonitor;
    double MIN_Y = 0, MAX_Y = 0, DISTANCE = 0, bar_pos_hosei = 0, memento = 0;

private:
    void clamp();
    rt::Subscription move_;
};

}  // namespace zelko
