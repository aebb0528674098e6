#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/events/event_dispatcher.h"

namespace rt {
class TouchEvent;
}

namespace zelko {

class DepthManager;

// Scrolls a tall content vertically inside its mask by dragging: the content follows the
// finger once a drag has started, flings on after release, springs back when pulled beyond its
// range, and hides the rows outside the mask. The range and the mask are read once, here; an
// owner that changes the content builds a new scroller. The owner calls play_loop every frame.
class MyScroll {
public:
    // Input comes from the handle when given, else from the content. A scroll bar is built when
    // both its track and its thumb are given.
    explicit MyScroll(std::shared_ptr<rt::DisplayObject> target, std::shared_ptr<rt::DisplayObject> handlerMC = nullptr,
                      std::shared_ptr<rt::DisplayObject> depthBox = nullptr,
                      std::shared_ptr<rt::DisplayObject> depthBar = nullptr);
    ~MyScroll();
    MyScroll(const MyScroll&) = delete;
    MyScroll& operator=(const MyScroll&) = delete;

    void run() { startFlg = true; }
    // Still follows a drag, but no fling, return, hiding or bar until it runs again.
    void stop() { startFlg = false; }
    void play_loop();
    // Content y = MIN_Y + DISTANCE * percents.
    void OrderDepth(double percents);
    void _remove();

    std::shared_ptr<rt::DisplayObject> TargetContainer;
    std::shared_ptr<rt::DisplayObject> myHandler;
    double MIN_Y = 0, MAX_Y = 0, DISTANCE = 0;
    std::optional<double> VIEW_AREA_MIN_Y, VIEW_AREA_MAX_Y;
    bool startFlg = false;
    int32_t mouseDownFlg = 0;  // 0 up, 1 pressed, 3 dragging
    double click_Y = 0, def_click_Y = 0;
    double movementY = 0, loopMovementY = 0;
    int32_t zeroFlg = 0;  // 1 returning down to MIN_Y, 2 returning up to MAX_Y
    double TargetMementoY = 0;
    std::vector<std::weak_ptr<rt::DisplayObject>> containsObject;
    std::unique_ptr<DepthManager> depthManager;

private:
    void onPress(const rt::TouchEvent& e);
    void onMove(const rt::TouchEvent& e);
    void onUp();
    void visibilityPass();

    std::vector<rt::Subscription> input_;
};

}  // namespace zelko
