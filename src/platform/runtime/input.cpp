/*
 * Finds the display object under a stage point and sends it touch, roll-over, click and gesture
 * events. A press opens a record for its touch id, holding the pressed object and the chain of
 * objects under the touch; moves update that chain, and the release closes the record and decides
 * between a click and a release outside. Pinches either become one gesture event or are played as
 * two touches through the same press, move and release path.
 */
#include "platform/runtime/input.h"

#include <algorithm>
#include <cmath>

#include "platform/display/container.h"
#include "platform/display/stage.h"

namespace rt {
namespace {

struct Hit {
    bool hit = false;
    DisplayObject* target = nullptr;  // null: hit, but nothing here may take it
};

Hit hitNode(DisplayObject* o, Point stagePoint) {
    // Hidden objects and objects serving as masks drop out together with everything inside them.
    if (!o->visible || o->isMask()) return {};
    if (const auto& m = o->mask(); m && !m->hitTestPoint(stagePoint.x, stagePoint.y, true)) return {};
    auto* c = dynamic_cast<Container*>(o);
    if (c) {
        const auto& kids = c->children();
        // The last child is asked first, so where children overlap the later one wins.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Hit h = hitNode(it->get(), stagePoint);
            if (!h.hit) continue;
            // A child's hit goes to the child if it can take it, else to this container. If the
            // container does not take touches either, the search goes on with the siblings below,
            // and such a child blocks nothing.
            if (c->mouseChildren && h.target) return h;
            if (c->mouseEnabled) return {true, c};
        }
    }
    if (o->hitTestContent(o->globalToLocal(stagePoint)))
        return {true, (o->mouseEnabled && o->interactive()) ? o : nullptr};
    return {};
}

// Strong references keep the chain alive while handlers run, even if one of them removes an object
// from the tree.
std::vector<std::shared_ptr<DisplayObject>> chainOf(DisplayObject* target) {
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->shared_from_this());
    return chain;  // deepest first
}

}  // namespace

Point TouchEvent::localPoint() const {
    if (auto* o = dynamic_cast<DisplayObject*>(currentTarget())) return o->globalToLocal({stageX, stageY});
    return {stageX, stageY};
}

DisplayObject* Input::hitTarget(Point p) const { return targetAt(p).get(); }

// Falls back to the stage when nothing takes the hit, so the result can be dispatched to without a
// null check.
std::shared_ptr<DisplayObject> Input::targetAt(Point p) const {
    Hit h = hitNode(stage_.get(), p);
    if (h.target) return h.target->shared_from_this();
    return stage_;
}

// Compares the old chain with the new one and tells only the differences, leaving first from the
// deepest object, then entering from the outermost. When a touch moves from one button to another
// in the same panel, the panel hears nothing. A null target leaves everything.
void Input::updateOver(Touch& t, int touchId, Point p, const std::shared_ptr<DisplayObject>& target) {
    std::vector<std::shared_ptr<DisplayObject>> now = target ? chainOf(target.get()) : decltype(now){};
    auto inNow = [&](const DisplayObject* o) {
        return std::any_of(now.begin(), now.end(), [&](const auto& n) { return n.get() == o; });
    };
    std::vector<std::shared_ptr<DisplayObject>> before;
    for (auto& w : t.over) {
        if (auto o = w.lock()) before.push_back(o);
    }
    auto inBefore = [&](const DisplayObject* o) {
        return std::any_of(before.begin(), before.end(), [&](const auto& n) { return n.get() == o; });
    };
    for (auto& o : before) {
        if (!inNow(o.get())) {
            TouchEvent e(kRollOut, false, touchId, p);
            o->dispatch(e);
        }
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (!inBefore(it->get())) {
            TouchEvent e(kRollOver, false, touchId, p);
            (*it)->dispatch(e);
        }
    }
    t.over.clear();
    for (auto& o : now) t.over.push_back(o);
}

void Input::touchDown(int touchId, Point p) {
    // A second press with an id still down first ends the earlier touch in full. The target is
    // looked up afterwards, as those handlers may have changed the tree.
    if (touches_.count(touchId)) touchUp(touchId, p);
    auto target = targetAt(p);
    Touch& t = touches_[touchId];
    t.pressTarget = target;
    updateOver(t, touchId, p, target);
    TouchEvent e(kPress, true, touchId, p);
    target->dispatch(e);
}

void Input::touchMove(int touchId, Point p) {
    auto target = targetAt(p);
    auto found = touches_.find(touchId);
    // A move without a press still sends the move event, but has no record and so causes no roll
    // events.
    if (found != touches_.end()) updateOver(found->second, touchId, p, target);
    TouchEvent e(kMove, true, touchId, p);
    target->dispatch(e);
}

void Input::touchUp(int touchId, Point p) {
    auto found = touches_.find(touchId);
    if (found == touches_.end()) return;
    // The record leaves the map before any handler runs, so `touching` is already false for them
    // and a handler may press the same id anew.
    Touch t = std::move(found->second);
    touches_.erase(found);
    auto target = targetAt(p);
    TouchEvent up(kRelease, true, touchId, p);
    target->dispatch(up);
    // The pressed object is held weakly: if it has been destroyed, neither a click nor a release
    // outside is sent.
    if (auto pressed = t.pressTarget.lock()) {
        if (pressed == target) {
            TouchEvent click(kClick, true, touchId, p);
            target->dispatch(click);
        } else {
            TouchEvent outside(kReleaseOutside, true, touchId, p);
            pressed->dispatch(outside);
        }
    }
    updateOver(t, touchId, p, nullptr);
}

void Input::gesture(GesturePhase phase, double scale, Point centre) {
    if (mode_ == InputMode::TouchPoint) {
        pinchTouches(phase, scale, centre);
        return;
    }
    auto target = targetAt(centre);
    GestureEvent e(phase, scale, centre);
    target->dispatch(e);
}

void Input::pointerLeave() { stage_->dispatch(Event(kPointerLeave)); }

void Input::pinchTouches(GesturePhase phase, double scale, Point centre) {
    constexpr double kStartRadius = 100;
    // Side -1 is the left touch and 1 the right. With the centre at x 300 and radius 100 they lie
    // at 200 and 400; a scale of 1.5 moves them to 150 and 450.
    auto at = [&](double side) { return Point{centre.x + side * pinchRadius_, centre.y}; };
    switch (phase) {
        case GesturePhase::Begin:
            pinchRadius_ = kStartRadius;
            touchDown(kPinchTouchA, at(-1));
            touchDown(kPinchTouchB, at(1));
            break;
        case GesturePhase::Update:
            // An update with no pinch under way, for example after a mode switch in mid-gesture,
            // first presses both touches.
            if (!touching(kPinchTouchA)) pinchTouches(GesturePhase::Begin, 1, centre);
            // Scales are relative to the previous event, so they multiply up. Zero, negative or
            // non-finite values leave the radius as it was.
            if (scale > 0 && std::isfinite(scale)) pinchRadius_ *= scale;
            touchMove(kPinchTouchA, at(-1));
            touchMove(kPinchTouchB, at(1));
            break;
        case GesturePhase::End:
            touchUp(kPinchTouchA, at(-1));
            touchUp(kPinchTouchB, at(1));
            break;
    }
}

}  // namespace rt
