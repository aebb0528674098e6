/*
 * Drives a runtime without a screen by moving a virtual clock from one due instant to the next and
 * pumping at each stop. Frame stepping and time stepping both go through advanceTo, so timers and
 * frames keep their order in time however far a caller jumps. Touches enter through the runtime's
 * input and are hit tested there, while the probes look nodes up by path and change nothing.
 */
#include "platform/runtime/headless_runtime.h"

#include <algorithm>

#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"

namespace rt {

HeadlessRuntime::HeadlessRuntime(uint64_t seed) : Runtime(std::make_unique<VirtualClock>(), seed) {}

// The cast holds because the constructor always hands the base class a VirtualClock.
VirtualClock& HeadlessRuntime::virtualClock() { return static_cast<VirtualClock&>(clock()); }

void HeadlessRuntime::advanceTo(double target) {
    // With a timer due at 30 ms, a frame at 41.7 ms and a target of 50 ms, the clock stops at 30,
    // 41.7 and 50. The cap ends the loop even if handlers keep making new work due before the
    // target.
    for (int guard = 0; guard < 10'000'000; ++guard) {
        double next = -1;
        double due = timers().nextDue();
        if (due >= 0) next = due;
        if (nextFrameAt() >= 0 && (next < 0 || nextFrameAt() < next)) next = nextFrameAt();
        if (next < 0 || next > target) break;
        virtualClock().advanceTo(next);
        pump();
    }
    // The last pump brings pollers and tweens up to the target even when no timer or frame falls
    // on it.
    virtualClock().advanceTo(target);
    pump();
}

void HeadlessRuntime::stepFrames(int n) {
    if (frameRate() <= 0) throw GameError("frames are stopped (frame rate 0)");
    for (int i = 0; i < n; ++i) {
        int64_t before = frameCount();
        advanceTo(nextFrameAt());
        // A timer or poller that runs before the frame can stop or change the frame rate, and then
        // the count does not move.
        if (frameCount() == before) throw GameError("a frame was due but did not run");
    }
}

void HeadlessRuntime::advanceMs(double ms) { advanceTo(clock().nowMs() + ms); }

void HeadlessRuntime::pressAt(Point p, int id) { input().touchDown(id, p); }
void HeadlessRuntime::moveTo(Point p, int id) { input().touchMove(id, p); }
void HeadlessRuntime::releaseAt(Point p, int id) { input().touchUp(id, p); }

void HeadlessRuntime::tapAt(Point p, int id) {
    pressAt(p, id);
    releaseAt(p, id);
}

bool HeadlessRuntime::tap(std::string_view path) {
    DisplayObject* o = find(path);
    if (!o || !visible(path)) return false;
    Rect b = o->getBounds(&stage());
    // Bounds at (10, 20) sized 100 by 40 are tapped at (60, 40). Hit testing still decides the
    // receiver, so a node lying over that point takes the tap.
    tapAt({b.x + b.width / 2, b.y + b.height / 2});
    return true;
}

DisplayObject* HeadlessRuntime::find(std::string_view path) { return stage().find(path); }

std::string HeadlessRuntime::text(std::string_view path) {
    // The cast of a null pointer is null, so a missing node and a node of another type both read
    // as empty text.
    auto* t = dynamic_cast<TextField*>(find(path));
    return t ? t->text() : std::string();
}

int HeadlessRuntime::frame(std::string_view path) {
    auto* c = dynamic_cast<Clip*>(find(path));
    return c ? c->currentFrame() : 0;
}

std::string HeadlessRuntime::label(std::string_view path) {
    auto* c = dynamic_cast<Clip*>(find(path));
    return c ? c->currentLabel() : std::string();
}

bool HeadlessRuntime::visible(std::string_view path) {
    DisplayObject* o = find(path);
    if (!o) return false;
    for (; o; o = o->parent()) {
        if (!o->visible) return false;
    }
    return true;
}

}  // namespace rt
