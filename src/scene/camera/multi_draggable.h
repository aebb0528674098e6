#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/geometry.h"
#include "platform/events/event_dispatcher.h"
#include "scene/camera/matrix_helper.h"

namespace rt {
class TouchEvent;
}

namespace zelko {

// Pans a target with one finger and zooms it with two. Touches begin anywhere on the event
// target; touch events only record, and play_loop, once per display frame, applies at most one
// move sample, one ease step or one scale-back step. Positions are stage points: the target's
// parent is expected to sit on the stage unscaled and unrotated (the game scene does), so the
// target's x and y and the view rectangle are stage points too.
//
// Constructing one switches the runtime's pinch input to raw touch points for the rest of the
// run. The owner calls _start, then play_loop every frame and reads isZoom and isMove before
// flgReset, and _remove at the end.
class MultiDraggable {
public:
    MultiDraggable(std::shared_ptr<rt::DisplayObject> target, std::shared_ptr<rt::DisplayObject> eventTarget);
    virtual ~MultiDraggable();
    MultiDraggable(const MultiDraggable&) = delete;
    MultiDraggable& operator=(const MultiDraggable&) = delete;

    // The view rectangle; each pair may come in either order.
    void setViewArea(double top, double bottom, double left, double right);
    // The scale range at rest; a pinch may go to half the minimum and one and a half the maximum.
    void setScaleLimit(double min, double max);
    void _start();
    // Also forgets the touches held.
    void _stop();
    void play_loop();
    // The scale or the position changed since the last flgReset.
    bool isZoom() const { return _is_zoom; }
    bool isMove() const { return _is_move; }
    void flgReset();
    // The target's own point under the pinch's starting midpoint.
    rt::Point center() const { return _center; }
    // Ends every subscription and lets go of the target and the touches.
    void _remove();

    // The view rectangle the target is eased back into, in stage points.
    double VIEW_STAGE_MIN_X = -120, VIEW_STAGE_MAX_X = 760;
    double VIEW_STAGE_MIN_Y = -100, VIEW_STAGE_MAX_Y = 1220;
    // The scale range at rest and while pinching.
    double SCALE_MIN = 0.8, SCALE_MAX = 2;
    double SCALE_MIN_OVER = 0.6, SCALE_MAX_OVER = 2.5;
    double SCALE_SPEED = 0.5;
    // The target's bounds in its own space, taken at construction.
    rt::Rect OBJECT_RECT;

protected:
    // A touch ended (on the stage). Any touch of the gesture ends the whole gesture.
    virtual void end(const rt::TouchEvent& e);
    bool holds(int touchId) const { return _touches.count(touchId) != 0; }
    // Drops every touch and ends the move and end subscriptions that live with them.
    void dropTouches();

    int32_t startFlg = 0;

private:
    struct LocusSample {
        rt::Point pos;
        int index;  // the touch's place in _downQueue
    };
    static constexpr double kTwoTouches = -999;

    void start(const rt::TouchEvent& e);
    void update(const rt::TouchEvent& e);
    void leave();
    void _touchShori(const MatrixHelper::Points& p);
    void pinch(const MatrixHelper::Points& p);
    void _touchEndShori();
    void limitCheck(double mx, double my);
    void moment_loop();
    void shift_zoom_loop();
    std::optional<rt::Point> touchAt(size_t queueIndex) const;
    void clearLogs();
    double now() const;

    std::shared_ptr<rt::DisplayObject> _target;
    std::shared_ptr<rt::DisplayObject> _eventTarget;
    std::vector<int> _downQueue;
    std::map<int, rt::Point> _touches;
    rt::Matrix _downMatrix;
    MatrixHelper::Points pts;
    std::deque<LocusSample> mouseLocus;

    bool locusUpdate = false;
    double mx = 0, my = 0;
    int mid = 0;
    double lastUpdateTime = 0;
    double lt = 0;
    int32_t locusUpdateCnt = 0;
    // None, kTwoTouches, or the time of the first accepted move since the queue last ran empty.
    std::optional<double> downTime;
    bool updateFlg = false;

    // The last applied pan translation; a displacement counts only when both are non-zero.
    double lx = 0, ly = 0;
    double frame_moment_x = 0, frame_moment_y = 0;
    std::array<double, 6> moment_x_log{}, moment_y_log{};
    std::deque<double> momentX, momentY;
    bool momentIgnore = false;
    bool touchEndFlg = false;
    int32_t limitCheckFlg = 0;
    int32_t shiftFlg = 0;

    double last_dist = 0, new_dist = 0;
    bool lastDistUpdateFlg = false;
    rt::Point _center_gp, _center;
    bool _is_zoom = false, _is_move = false;

    rt::Subscription startSub_, leaveSub_;
    rt::Subscription moveSub_, endCaptureSub_, endAtStageSub_;
};

}  // namespace zelko
