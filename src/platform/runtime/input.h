#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/events/event.h"

namespace rt {

class DisplayObject;
class Stage;

// Pointer event types. Press, move, release and click bubble; roll over and roll out do not.
inline constexpr const char* kPress = "press";
inline constexpr const char* kMove = "move";
inline constexpr const char* kRelease = "release";
inline constexpr const char* kClick = "click";
inline constexpr const char* kReleaseOutside = "releaseOutside";
inline constexpr const char* kRollOver = "rollOver";
inline constexpr const char* kRollOut = "rollOut";
// Two-finger gesture (pinch), sent to the object under the gesture's centre; bubbles.
inline constexpr const char* kGesture = "gesture";
// The pointer left the stage (a desktop mouse leaving the window); sent to the stage alone.
inline constexpr const char* kPointerLeave = "pointerLeave";

class TouchEvent : public Event {
public:
    TouchEvent(std::string type, bool bubbles, int touchId, Point stagePoint)
        : Event(std::move(type), bubbles), touchId(touchId), stageX(stagePoint.x), stageY(stagePoint.y) {}
    int touchId;
    double stageX, stageY;
    // The point in the space of the listener's object.
    Point localPoint() const;
};

enum class GesturePhase { Begin, Update, End };

class GestureEvent : public Event {
public:
    GestureEvent(GesturePhase phase, double scale, Point centre)
        : Event(kGesture, true), phase(phase), scale(scale), stageX(centre.x), stageY(centre.y) {}
    GesturePhase phase;
    double scale;  // change of scale since the previous gesture event (1 = none)
    double stageX, stageY;
};

// How a two-finger pinch reaches the game: as gesture events, or as two touch points that the
// game reads itself (their ids are kPinchTouchA and kPinchTouchB, about the pinch's centre).
enum class InputMode { Gesture, TouchPoint };
inline constexpr int kPinchTouchA = 1001;
inline constexpr int kPinchTouchB = 1002;

// Routes raw touches on the stage to display objects: hit testing honours visible,
// mouseEnabled and mouseChildren (alpha 0 still takes touches) and masks.
class Input {
public:
    explicit Input(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {}

    void touchDown(int touchId, Point stagePoint);
    void touchMove(int touchId, Point stagePoint);
    void touchUp(int touchId, Point stagePoint);
    // A pinch from the backend: a gesture event in Gesture mode, two moving touches in
    // TouchPoint mode.
    void gesture(GesturePhase phase, double scale, Point centre);
    // The pointer left the stage: kPointerLeave to the stage.
    void pointerLeave();

    InputMode mode() const { return mode_; }
    void setMode(InputMode m) { mode_ = m; }

    // The object a touch at this stage point would target (null: the stage itself).
    DisplayObject* hitTarget(Point stagePoint) const;
    bool touching(int touchId) const { return touches_.count(touchId) != 0; }

private:
    struct Touch {
        std::weak_ptr<DisplayObject> pressTarget;
        std::vector<std::weak_ptr<DisplayObject>> over;  // the chain under the touch
    };
    std::shared_ptr<DisplayObject> targetAt(Point p) const;
    void updateOver(Touch& t, int touchId, Point p, const std::shared_ptr<DisplayObject>& target);
    void pinchTouches(GesturePhase phase, double scale, Point centre);
    std::shared_ptr<Stage> stage_;
    std::map<int, Touch> touches_;
    InputMode mode_ = InputMode::Gesture;
    double pinchRadius_ = 0;
};

}  // namespace rt
