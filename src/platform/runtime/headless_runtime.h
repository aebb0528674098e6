#pragma once
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

namespace rt {

class VirtualClock;

// A runtime on a virtual clock, for tests and the headless driver: time moves only when told,
// timers fire at their due instants in between frames, and nodes are reached by instance
// paths from the stage ("scene.menu.btn").
class HeadlessRuntime : public Runtime {
public:
    explicit HeadlessRuntime(uint64_t seed = kDefaultSeed);

    VirtualClock& virtualClock();

    // Runs the next n frames (and every timer due before each).
    void stepFrames(int n = 1);
    // Moves time on by ms, running the timers and frames that fall within.
    void advanceMs(double ms);

    // Touch at a stage point.
    void pressAt(Point p, int touchId = 0);
    void moveTo(Point p, int touchId = 0);
    void releaseAt(Point p, int touchId = 0);
    void tapAt(Point p, int touchId = 0);
    // Taps the centre of a node's stage bounds; false if it is missing or not shown.
    bool tap(std::string_view path);

    DisplayObject* find(std::string_view path);
    // Probes; a missing node reads as empty text, frame 0, label "" and not visible.
    std::string text(std::string_view path);
    int frame(std::string_view path);
    std::string label(std::string_view path);
    // Shown: the node and every ancestor visible, and on the stage.
    bool visible(std::string_view path);

private:
    void advanceTo(double t);
};

}  // namespace rt
