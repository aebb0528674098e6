/*
 * Feeds SDL events into the runtime through handle(), which passes wheel, finger and window events
 * to their own methods. Wheel and fingers share one pinch: pinching_ says one is running and
 * wheelPinch_ says who drives it, and beginPinch and endPinch keep each Begin paired with an End
 * before the next. update() must be called regularly, since a quiet wheel sends no event of its
 * own. setWindowSize has to run first, because positions are mapped through the letterbox it
 * computes.
 */
#include "platform/sdl/desktop_input.h"

#include <SDL_keyboard.h>

#include <cmath>

#include "platform/runtime/runtime.h"

namespace rt::sdl {

void DesktopInput::setWindowSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
    const Stage& stage = runtime_.stage();
    box_ = Letterbox::fit(width, height, stage.stageWidth, stage.stageHeight);
}

bool DesktopInput::takeRedraw() {
    bool r = redraw_;
    redraw_ = false;
    return r;
}

void DesktopInput::handle(const SDL_Event& e, double nowMs) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            pressed_ = true;
            runtime_.input().touchDown(0, toStage(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (pressed_) runtime_.input().touchMove(0, toStage(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            pressed_ = false;
            runtime_.input().touchUp(0, toStage(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL:
            wheel(e.wheel, nowMs);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(e.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The modifier state covers both Ctrl keys, so letting go of one while the other is
            // held keeps the pinch going.
            ctrl_ = (e.key.keysym.mod & KMOD_CTRL) != 0;
            if (!ctrl_ && pinching_ && wheelPinch_) endPinch();
            break;
        case SDL_WINDOWEVENT:
            window(e.window);
            break;
        case SDL_QUIT:
            close();
            break;
        default:
            break;
    }
}

void DesktopInput::wheel(const SDL_MouseWheelEvent& w, double nowMs) {
    if (!ctrl_ && !(SDL_GetModState() & KMOD_CTRL)) return;
    double notches = w.preciseY;
    // SDL reports flipped scrolling with the opposite sign; turning it back keeps one wheel
    // direction for zooming in.
    if (w.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    if (notches == 0) return;
    if (pinching_ && !wheelPinch_) return;  // fingers are pinching
    if (!pinching_) {
        beginPinch(toStage(w.mouseX, w.mouseY));
        wheelPinch_ = true;
    }
    pinchCentre_ = toStage(w.mouseX, w.mouseY);
    lastNotchAt_ = nowMs;
    // The factor is relative to the previous Update: one notch gives 1.1, two at once 1.21, one
    // backwards about 0.91.
    runtime_.input().gesture(GesturePhase::Update, std::pow(kPinchPerNotch, notches), pinchCentre_);
}

void DesktopInput::finger(const SDL_TouchFingerEvent& f) {
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 800 is 400.
    const Point at{f.x * windowWidth_, f.y * windowHeight_};
    auto it = fingers_.find(f.fingerId);
    if (f.type == SDL_FINGERUP) {
        if (it == fingers_.end()) return;
        fingers_.erase(it);
        // The other finger stays in the map, so a new second finger starts a fresh pinch.
        if (pinching_ && !wheelPinch_) endPinch();
        return;
    }
    if (it == fingers_.end()) {
        // A third finger is not recorded, and its later motions are dropped here too, as its id is
        // unknown.
        if (f.type != SDL_FINGERDOWN || fingers_.size() == 2) return;
        it = fingers_.emplace(f.fingerId, at).first;
    }
    it->second = at;
    if (fingers_.size() != 2) return;
    const Point a = fingers_.begin()->second, b = std::next(fingers_.begin())->second;
    const double distance = std::hypot(a.x - b.x, a.y - b.y);
    const Point centre = toStage((a.x + b.x) / 2, (a.y + b.y) / 2);
    // The first event with two fingers down only begins the pinch and records the distance.
    // Fingers take over from a wheel pinch, which gets its End first.
    if (!pinching_ || wheelPinch_) {
        if (pinching_) endPinch();
        beginPinch(centre);
    } else if (fingerDistance_ > 0 && distance > 0) {
        pinchCentre_ = centre;
        runtime_.input().gesture(GesturePhase::Update, distance / fingerDistance_, centre);
    }
    // Storing the distance each time makes factors stepwise: 100 to 110 sends 1.1, then 110 to 121
    // sends 1.1 again.
    fingerDistance_ = distance;
}

void DesktopInput::beginPinch(Point centre) {
    pinching_ = true;
    // Fingers are assumed here; wheel() sets the flag again right after its call.
    wheelPinch_ = false;
    pinchCentre_ = centre;
    runtime_.input().gesture(GesturePhase::Begin, 1, centre);
}

void DesktopInput::update(double nowMs) {
    // A last notch at 1000 ms ends the pinch at 1300 ms, the same moment nextDueMs() reports.
    if (pinching_ && wheelPinch_ && nowMs >= lastNotchAt_ + kPinchIdleMs) endPinch();
}

void DesktopInput::endPinch() {
    pinching_ = false;
    runtime_.input().gesture(GesturePhase::End, 1, pinchCentre_);
}

void DesktopInput::window(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            setWindowSize(w.data1, w.data2);
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The minimised_ checks here and below pair each deactivate with one activate, even
            // when the window manager repeats an event or sends several on restore.
            if (minimised_) break;
            minimised_ = true;
            if (pinching_) endPinch();
            runtime_.sendDeactivate();
            break;
        // Window managers leave the minimised state with any of these.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (!minimised_) break;
            minimised_ = false;
            redraw_ = true;
            runtime_.sendActivate();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            runtime_.input().pointerLeave();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of Ctrl may go to another window, which would leave the flag stuck.
            ctrl_ = false;
            if (pinching_) endPinch();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            close();
            break;
        default:
            break;
    }
}

void DesktopInput::close() {
    // Closing the last window makes SDL send both a close event and SDL_QUIT, and the runtime must
    // hear of exiting once.
    if (closed_) return;
    closed_ = true;
    if (pinching_) endPinch();
    runtime_.sendExiting();
}

}  // namespace rt::sdl
