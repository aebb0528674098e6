/*
 * Turns touches into panning, pinch zoom and eased settling. The touch handlers record positions,
 * times and flags without moving the target; play_loop then does the work frame by frame: a
 * pending scale-back first, then a running ease, then the oldest queued sample. A sample goes to
 * _touchShori, which slides the target or hands over to pinch. Once a release is noted and the
 * queue is empty, _touchEndShori chooses between scaling back and limitCheck, which fills the ease
 * queues with a flick or a pull back into the view.
 */
#include "scene/camera/multi_draggable.h"

#include <algorithm>
#include <cmath>

#include "platform/base/game_error.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"

namespace zelko {
namespace {

constexpr double kStepPoints = 10;   // a one-finger move is taken once it is this far from the last
constexpr double kFlickWindowMs = 80;
constexpr double kMinScaleChange = 2;
constexpr int kEaseFrames = 10;

// The delay before a queued one-finger sample is applied, by the samples taken so far.
double sampleDelayMs(int32_t samples) {
    if (samples < 3) return 0;
    if (samples < 5) return 30;
    if (samples < 7) return 60;
    if (samples < 9) return 90;
    if (samples < 11) return 120;
    return 150;
}

// `after` moved so that the target's own point `own` lands where `before` put it.
rt::Matrix keepPoint(const rt::Matrix& before, rt::Matrix after, rt::Point own) {
    // Scaling moves every point but the origin. With own at (10, 0) and the scale going from 1 to
    // 2, the point would move from 10 to 20, so tx drops by 10.
    rt::Point was = before.apply(own), is = after.apply(own);
    after.tx += was.x - is.x;
    after.ty += was.y - is.y;
    return after;
}

rt::Matrix scaled(rt::Matrix m, double f) {
    m.a *= f;
    m.b *= f;
    m.c *= f;
    m.d *= f;
    return m;
}

double clampScale(double v, double lo, double hi) { return std::max(lo, std::min(hi, v)); }

// The offset along one axis that keeps [lo, hi] + off inside the view (when it fits) or
// covering it (when it is larger).
double fitOffset(double lo, double hi, double off, double viewMin, double viewMax) {
    // With the view at -120..760, a target at 0..1000 and an offset of 300 would bare the left
    // side, so the offset becomes -120.
    if (hi - lo > viewMax - viewMin) {
        if (hi + off < viewMax) off = viewMax - hi;
        if (lo + off > viewMin) off = viewMin - lo;
    } else {
        if (lo + off < viewMin) off = viewMin - lo;
        if (hi + off > viewMax) off = viewMax - hi;
    }
    return off;
}

// The flick along one axis from the newest two frame displacements; the older one is left out
// when it points back against a real newest one.
double flickOffset(const std::array<double, 6>& log) {
    double newest = log[0], older = log[1];
    // A newest 5 after an older -12 gives 5; after an older -8, too small to be left out, it gives
    // -3.
    if (std::abs(newest) >= 1 && older * newest < 0 && std::abs(older) > 10) return newest;
    return newest + older;
}

template <typename Fn>
rt::EventDispatcher::Handler onTouch(Fn fn) {
    return [fn](rt::Event& e) {
        if (auto* t = dynamic_cast<rt::TouchEvent*>(&e)) fn(*t);
    };
}

}  // namespace

MultiDraggable::MultiDraggable(std::shared_ptr<rt::DisplayObject> target, std::shared_ptr<rt::DisplayObject> eventTarget)
    : _target(std::move(target)), _eventTarget(std::move(eventTarget)) {
    if (!_target || !_eventTarget) throw rt::GameError("MultiDraggable needs a target and an event target");
    rt::Runtime& runtime = rt::Runtime::current();
    runtime.input().setMode(rt::InputMode::TouchPoint);
    startSub_ = _eventTarget->listen(rt::kPress, onTouch([this](const rt::TouchEvent& e) { start(e); }));
    leaveSub_ = runtime.stage().listen(rt::kPointerLeave, [this](rt::Event&) { leave(); });
    OBJECT_RECT = _target->getBounds();
}

MultiDraggable::~MultiDraggable() = default;

double MultiDraggable::now() const { return rt::Runtime::current().clock().nowMs(); }

void MultiDraggable::setViewArea(double top, double bottom, double left, double right) {
    VIEW_STAGE_MIN_Y = std::min(top, bottom);
    VIEW_STAGE_MAX_Y = std::max(top, bottom);
    VIEW_STAGE_MIN_X = std::min(left, right);
    VIEW_STAGE_MAX_X = std::max(left, right);
}

void MultiDraggable::setScaleLimit(double min, double max) {
    SCALE_MIN = min;
    SCALE_MIN_OVER = min * 0.5;
    SCALE_MAX = max;
    SCALE_MAX_OVER = max * 1.5;
}

void MultiDraggable::_start() { startFlg = 1; }

void MultiDraggable::_stop() {
    if (!startFlg) return;
    startFlg = 0;
    dropTouches();
}

void MultiDraggable::flgReset() { _is_zoom = _is_move = false; }

void MultiDraggable::_remove() {
    startSub_ = {};
    leaveSub_ = {};
    dropTouches();
    // play_loop checks for a target, so calling it after this does nothing.
    _target.reset();
    _eventTarget.reset();
    mouseLocus.clear();
    momentX.clear();
    momentY.clear();
    locusUpdate = touchEndFlg = false;
    shiftFlg = 0;
}

std::optional<rt::Point> MultiDraggable::touchAt(size_t queueIndex) const {
    if (queueIndex >= _downQueue.size()) return std::nullopt;
    // Every id in _downQueue has its entry in _touches, or at() would throw; start adds to both
    // and dropTouches clears both.
    return _touches.at(_downQueue[queueIndex]);
}

void MultiDraggable::clearLogs() {
    moment_x_log.fill(0);
    moment_y_log.fill(0);
}

void MultiDraggable::dropTouches() {
    _downQueue.clear();
    _touches.clear();
    moveSub_ = {};
    endCaptureSub_ = {};
    endAtStageSub_ = {};
}

void MultiDraggable::start(const rt::TouchEvent& e) {
    // No gesture may begin during a scale-back, which is still changing the matrix that the
    // gesture would be measured from.
    if (shiftFlg & 2) return;
    if (_downQueue.empty()) {
        rt::Stage& stage = rt::Runtime::current().stage();
        moveSub_ = _eventTarget->listen(rt::kMove, onTouch([this](const rt::TouchEvent& t) { update(t); }));
        // Ahead of other listeners, in the capture phase; a release on the bare stage has no
        // capture phase and is taken at the stage itself.
        endCaptureSub_ = stage.listen(rt::kRelease, onTouch([this](const rt::TouchEvent& t) { end(t); }), 1, true);
        endAtStageSub_ = stage.listen(rt::kRelease, onTouch([this](const rt::TouchEvent& t) {
                                          if (t.phase() == rt::EventPhase::AtTarget) end(t);
                                      }),
                                      1);
    }
    touchEndFlg = false;
    if (!holds(e.touchId)) _downQueue.push_back(e.touchId);
    _touches[e.touchId] = {e.stageX, e.stageY};

    mouseLocus.clear();
    clearLogs();

    // A second finger also lands here, so the gesture restarts from the matrix and touch points of
    // this moment and the target does not jump.
    _downMatrix = _target->localMatrix();
    pts = {touchAt(0), touchAt(1), std::nullopt, std::nullopt};
    lx = ly = 0;
    if (_downQueue.size() >= 2) lastDistUpdateFlg = true;

    // Emptying the ease queues lets a press catch a target that is still gliding.
    momentX.clear();
    momentY.clear();
    momentIgnore = false;
    downTime.reset();
    locusUpdateCnt = 0;
}

void MultiDraggable::update(const rt::TouchEvent& e) {
    auto found = std::find(_downQueue.begin(), _downQueue.end(), e.touchId);
    if (found == _downQueue.end()) return;
    rt::Point p{e.stageX, e.stageY};
    bool single = _downQueue.size() == 1;
    if (single) {
        rt::Point last = _touches.at(e.touchId);
        // _touches keeps the last accepted point, so small steps add up: moves to 4, 8 and 12
        // points away are dropped, dropped and taken.
        if (std::hypot(p.x - last.x, p.y - last.y) < kStepPoints) return;
    }
    _touches[e.touchId] = p;
    locusUpdate = true;
    mx = p.x;
    my = p.y;
    mid = static_cast<int>(found - _downQueue.begin());
    lastUpdateTime = now();
    if (single) {
        if (!downTime) downTime = lastUpdateTime;
    } else {
        mouseLocus.clear();
        // This far in the past, the start time outlasts the longest sample delay, so pinch samples
        // are not held back; play_loop also leaves it set when the queue runs empty.
        downTime = kTwoTouches;
    }
}

// Any release while a gesture is held ends the whole gesture, whichever touch it was.
void MultiDraggable::end(const rt::TouchEvent&) {
    // Queued pinch samples must go before the touches do: with the other touch missing, one could
    // pass for a one-finger slide and be applied to _downMatrix, undoing the zoom.
    if (_downQueue.size() >= 2) {
        mouseLocus.clear();
        locusUpdate = false;
    }
    dropTouches();
    // lt is the time of the move behind the newest queued sample, so a finger that rests longer
    // than the window before lifting gives no flick.
    if (now() - lt > kFlickWindowMs) momentIgnore = true;
    touchEndFlg = true;
}

void MultiDraggable::leave() {
    dropTouches();
    touchEndFlg = true;
}

void MultiDraggable::play_loop() {
    if (!startFlg || !_target) return;
    if (shiftFlg & 2) {
        shift_zoom_loop();
        // On the frame that reaches the limit the flag is cleared, and the first ease step queued
        // by limitCheck runs at once.
        if (shiftFlg & 2) return;
    }
    if (!momentX.empty() || !momentY.empty()) {
        moment_loop();
        return;
    }
    frame_moment_x = frame_moment_y = 0;
    // Moves that arrive between two frames collapse into one sample holding the latest position.
    if (locusUpdate) {
        locusUpdate = false;
        mouseLocus.push_back({{mx, my}, mid});
        lt = lastUpdateTime;
        ++locusUpdateCnt;
    }
    // The first two samples only need the clock to have passed downTime; from the third on, the
    // wait is 30 ms and grows with the count.
    if (downTime && now() - *downTime > sampleDelayMs(locusUpdateCnt) && !mouseLocus.empty()) updateFlg = true;
    if (updateFlg && !mouseLocus.empty()) {
        LocusSample s = mouseLocus.front();
        mouseLocus.pop_front();
        // The sample supplies the touch that moved, and the other comes from its latest known
        // place. With one finger that place is absent, which marks the sample as a slide.
        MatrixHelper::Points p{pts[0], pts[1], s.index == 0 ? std::optional<rt::Point>(s.pos) : touchAt(0),
                               s.index != 0 ? std::optional<rt::Point>(s.pos) : touchAt(1)};
        _touchShori(p);
        if (downTime != kTwoTouches && mouseLocus.empty()) downTime.reset();
    }
    // Index 0 is the newest frame. Frames without a sample log zero, so two still frames are
    // enough to wipe out a flick.
    std::copy_backward(moment_x_log.begin(), moment_x_log.end() - 1, moment_x_log.end());
    std::copy_backward(moment_y_log.begin(), moment_y_log.end() - 1, moment_y_log.end());
    moment_x_log[0] = frame_moment_x;
    moment_y_log[0] = frame_moment_y;
    // After a release the queued samples still play out one per frame, and only then is the flick
    // read from the log.
    if (touchEndFlg && mouseLocus.empty()) {
        _touchEndShori();
        touchEndFlg = false;
    }
    updateFlg = false;
}

void MultiDraggable::_touchShori(const MatrixHelper::Points& p) {
    auto slide = MatrixHelper::deltaMatrixArray(p);
    if (!slide) {
        pinch(p);
        return;
    }
    // The slide runs from the press to now and is applied to the matrix of the press, so rounding
    // does not build up from sample to sample.
    MatrixHelper::setMatrix(*_target, *slide * _downMatrix);
    // So a drag along one axis records no displacement and gives no flick.
    if (lx != 0 && ly != 0) {
        // Both slides count from the press, so their difference is this sample's own step. The
        // first sample after a press has no earlier slide and records nothing.
        frame_moment_x = slide->tx - lx;
        frame_moment_y = slide->ty - ly;
    }
    lx = slide->tx;
    ly = slide->ty;
    _is_move = true;
}

void MultiDraggable::pinch(const MatrixHelper::Points& p) {
    if (_downQueue.empty() || !p[2] || !p[3]) return;
    double distance = std::hypot(p[2]->x - p[3]->x, p[2]->y - p[3]->y);
    // The first sample with two fingers only sets the distance to compare with, so it does not
    // zoom.
    if (lastDistUpdateFlg) {
        lastDistUpdateFlg = false;
        last_dist = distance;
    }
    if (_downQueue.size() >= 2 && pts[0] && pts[1]) {
        // The midpoint comes from where the touches began, not where they are now, so the zoom
        // stays anchored to one stage point for the whole pinch.
        _center_gp = {(pts[0]->x + pts[1]->x) / 2, (pts[0]->y + pts[1]->y) / 2};
        _center = _target->globalToLocal(_center_gp);
        new_dist = distance;
    }
    if (new_dist == last_dist) return;
    double change = new_dist - last_dist;
    last_dist = new_dist;
    // last_dist has already moved on, so a change this small is dropped, not saved for the next
    // sample.
    if (std::abs(change) <= kMinScaleChange) return;

    rt::Matrix before = _target->localMatrix();
    // At a SCALE_SPEED of 0.5, fingers 20 points further apart scale by 1 + 20 / 100 * 0.5 = 1.1.
    rt::Matrix m = scaled(before, 1 + change / 100 * SCALE_SPEED);
    m.a = clampScale(m.a, SCALE_MIN_OVER, SCALE_MAX_OVER);
    m.d = clampScale(m.d, SCALE_MIN_OVER, SCALE_MAX_OVER);
    MatrixHelper::setMatrix(*_target, keepPoint(before, m, _center));
    _is_zoom = true;
    limitCheckFlg |= 2;
}

void MultiDraggable::_touchEndShori() {
    // This bit says the gesture zoomed, so it ends without a flick: the scale returns to its range
    // first if it is outside, otherwise only the position is checked.
    if (limitCheckFlg & 2) {
        limitCheckFlg &= ~2;
        double d = _target->localMatrix().d;
        if (d < SCALE_MIN || d > SCALE_MAX) {
            shiftFlg |= 2;
        } else {
            limitCheck(0, 0);
        }
        return;
    }
    if (momentIgnore) {
        momentIgnore = false;
        clearLogs();
        limitCheck(0, 0);
        return;
    }
    limitCheck(flickOffset(moment_x_log), flickOffset(moment_y_log));
}

void MultiDraggable::limitCheck(double offX, double offY) {
    momentX.clear();
    momentY.clear();
    const rt::DisplayObject& t = *_target;
    // The edges come from position and scale alone, so they hold for an unrotated target.
    double left = t.x + OBJECT_RECT.x * t.scaleX, right = t.x + OBJECT_RECT.right() * t.scaleX;
    double top = t.y + OBJECT_RECT.y * t.scaleY, bottom = t.y + OBJECT_RECT.bottom() * t.scaleY;
    offX = fitOffset(left, right, offX, VIEW_STAGE_MIN_X, VIEW_STAGE_MAX_X);
    offY = fitOffset(top, bottom, offY, VIEW_STAGE_MIN_Y, VIEW_STAGE_MAX_Y);
    if (offX == 0 && offY == 0) return;
    for (int i = 1; i <= kEaseFrames; ++i) {
        double u = static_cast<double>(i) / kEaseFrames - 1;
        // A quarter circle, quick at first and slow at the end: step 1 covers about 0.44 of the
        // way, and step 10 gives exactly 1, landing on the offset.
        double f = std::sqrt(1 - u * u);
        momentX.push_back(t.x + offX * f);
        momentY.push_back(t.y + offY * f);
    }
}

void MultiDraggable::moment_loop() {
    double x = _target->x, y = _target->y;
    if (!momentX.empty()) {
        x = momentX.front();
        momentX.pop_front();
    }
    if (!momentY.empty()) {
        y = momentY.front();
        momentY.pop_front();
    }
    _target->x = x;
    _target->y = y;
    _is_move = true;
}

void MultiDraggable::shift_zoom_loop() {
    rt::Matrix before = _target->localMatrix();
    double d = before.d, to = d;
    if (d > SCALE_MAX) {
        _is_zoom = true;
        // Moves a quarter per frame without passing the limit: with a maximum of 2, a scale of 3
        // goes to 2.25 and then to 2.
        to = std::max(d * 0.75, SCALE_MAX);
    } else if (d < SCALE_MIN) {
        _is_zoom = true;
        to = std::min(d * 1.25, SCALE_MIN);
    }
    rt::Matrix m = scaled(before, to / d);
    m.d = to;  // land exactly on the limit
    // The target's point now under the pinch's midpoint is looked up afresh and stays there while
    // the scale changes.
    MatrixHelper::setMatrix(*_target, keepPoint(before, m, _target->globalToLocal(_center_gp)));
    if (to >= SCALE_MIN && to <= SCALE_MAX) {
        shiftFlg &= ~2;
        // The smaller or larger target may now break the view rectangle, so it is eased back with
        // no flick.
        limitCheck(0, 0);
    }
}

}  // namespace zelko
