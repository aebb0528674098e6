#pragma once
#include <SDL_events.h>

#include <map>

#include "platform/display/geometry.h"
#include "platform/sdl/letterbox.h"

namespace rt {
class Runtime;
}

namespace rt::sdl {

// Turns the window's events into the runtime's input and lifecycle events:
//   left mouse button    touch 0 (press and release always, moves only while pressed), in
//                        stage coordinates through the letterbox
//   Ctrl + mouse wheel   the pinch gesture: Begin at the first notch, an Update per notch
//                        (kPinchPerNotch per notch outwards), End when Ctrl is let go or no
//                        notch came for kPinchIdleMs; centred at the mouse
//   two fingers          the pinch gesture on a touch screen: Begin when the second finger
//                        lands, an Update with the change of their distance as they move, End
//                        when one lifts; centred between them (the first finger also arrives
//                        as the mouse, as SDL sends it)
//   mouse leaves window  the pointer leaves the stage
//   minimise / restore   deactivate / activate
//   close                exiting, once; closeRequested() then holds
class DesktopInput {
public:
    static constexpr double kPinchPerNotch = 1.1;
    static constexpr double kPinchIdleMs = 300;

    explicit DesktopInput(Runtime& runtime) : runtime_(runtime) {}

    // The window's size in the coordinates of its mouse events.
    void setWindowSize(int width, int height);
    void handle(const SDL_Event& e, double nowMs);
    // Ends a pinch whose wheel has gone quiet.
    void update(double nowMs);
    // When update() has something to do next (negative: nothing pending).
    double nextDueMs() const { return pinching_ && wheelPinch_ ? lastNotchAt_ + kPinchIdleMs : -1; }

    bool closeRequested() const { return closed_; }
    bool minimised() const { return minimised_; }
    // Whether the window needs drawing again without a frame (resized, uncovered); clears it.
    bool takeRedraw();

private:
    Point toStage(double x, double y) const { return box_.toStage({x, y}); }
    void wheel(const SDL_MouseWheelEvent& w, double nowMs);
    void finger(const SDL_TouchFingerEvent& f);
    void beginPinch(Point centre);
    void window(const SDL_WindowEvent& w);
    void endPinch();
    void close();

    Runtime& runtime_;
    Letterbox box_;
    int windowWidth_ = 1, windowHeight_ = 1;
    bool pressed_ = false;
    bool ctrl_ = false;
    bool pinching_ = false;
    bool wheelPinch_ = false;  // the pinch comes from the wheel, not from fingers
    Point pinchCentre_;
    double lastNotchAt_ = 0;
    std::map<SDL_FingerID, Point> fingers_;  // at most two, in window coordinates
    double fingerDistance_ = 0;
    bool minimised_ = false;
    bool closed_ = false;
    bool redraw_ = false;
};

}  // namespace rt::sdl
