#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/runtime/input.h"
#include "scene/camera/my_multi_draggable.h"

namespace zelko::testing {

// A plain container standing in for the scene's zoom layer, on the stage, with the camera set
// up as the game scene sets it up and stepped once per display frame.
struct CameraTest : ::testing::Test {
    rt::HeadlessRuntime runtime;
    std::shared_ptr<rt::Container> field = std::make_shared<rt::Container>();
    std::unique_ptr<MyMultiDraggable> camera;
    rt::Subscription frameSub;

    // A field of w by h points with its top left corner at (x, y).
    void build(double w, double h, double x, double y) {
        auto art = std::make_shared<rt::Shape>();
        art->graphics.beginFill(0x808080);
        art->graphics.drawRect(0, 0, w, h);
        art->graphics.endFill();
        field->addChild(art);
        field->x = x;
        field->y = y;
        runtime.stage().addChild(field);
        camera = std::make_unique<MyMultiDraggable>(field, runtime.stagePtr());
        camera->setViewArea(60, 810, 40, 600);
        camera->setScaleLimit(560 / field->width(), 2.2);
        camera->_start();
        frameSub = runtime.frames().listen(rt::kEnterFrame, [this](rt::Event&) { camera->play_loop(); });
    }
    void frames(int n = 1) { runtime.stepFrames(n); }
    // Presses at `from`, then moves the finger by each step with a frame after each; with
    // `liftOnLast` the finger lifts right after its last move, before that move's frame.
    // Returns where the finger ended.
    rt::Point dragInFrames(rt::Point from, const std::vector<rt::Point>& steps, bool liftOnLast) {
        runtime.pressAt(from);
        for (size_t i = 0; i < steps.size(); ++i) {
            from = {from.x + steps[i].x, from.y + steps[i].y};
            runtime.moveTo(from);
            if (liftOnLast && i + 1 == steps.size()) runtime.releaseAt(from);
            frames();
        }
        return from;
    }
    rt::Point pos() const { return {field->x, field->y}; }
    bool gestureHeld() { return runtime.stage().hasListener(rt::kMove); }
};

}  // namespace zelko::testing
