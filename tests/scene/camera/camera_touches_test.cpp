/*
 * Drives the camera with presses, moves, releases and pinches, and checks when a gesture begins,
 * when it ends and what may still move the field afterwards. A press makes the camera listen for
 * moves and releases on the stage, so gestureHeld() reads the move listener as the sign of a held
 * gesture. Moves take effect only when a frame is stepped, so the tests call frames() before they
 * look at the position.
 */
#include <gtest/gtest.h>

#include "camera_fixture.h"

namespace {

using zelko::testing::CameraTest;

// The field spans -400..720 by -300..1200 and so covers the view of 40..600 by 60..810. The short
// drags here keep it covered, so no ease back into the view disturbs the expected positions.
struct TouchTest : CameraTest {
    void SetUp() override { build(1120, 1500, -400, -300); }
};

// Builds its own runtime, because the fixture's build() would create a camera before the starting
// mode could be read. The constructor makes the switch and _remove() does not undo it.
TEST(CameraInput, TheCameraSwitchesPinchesToTouchPointsForTheRun) {
    rt::HeadlessRuntime runtime;
    auto field = std::make_shared<rt::Container>();
    runtime.stage().addChild(field);
    EXPECT_EQ(runtime.input().mode(), rt::InputMode::Gesture);
    zelko::MyMultiDraggable camera(field, runtime.stagePtr());
    EXPECT_EQ(runtime.input().mode(), rt::InputMode::TouchPoint);
    camera._remove();
    EXPECT_EQ(runtime.input().mode(), rt::InputMode::TouchPoint);
}

TEST_F(TouchTest, MoveAndEndListenersLiveOnlyWhileAGestureIsHeld) {
    rt::Stage& stage = runtime.stage();
    EXPECT_FALSE(stage.hasListener(rt::kMove));
    EXPECT_FALSE(stage.hasListener(rt::kRelease));
    runtime.pressAt({300, 400});
    EXPECT_TRUE(stage.hasListener(rt::kMove));
    EXPECT_TRUE(stage.hasListener(rt::kRelease));
    runtime.releaseAt({300, 400});
    EXPECT_FALSE(stage.hasListener(rt::kMove));
    EXPECT_FALSE(stage.hasListener(rt::kRelease));

    runtime.input().gesture(rt::GesturePhase::Begin, 1, {320, 480});
    EXPECT_TRUE(gestureHeld());
    runtime.input().gesture(rt::GesturePhase::End, 1, {320, 480});
    EXPECT_FALSE(gestureHeld());
}

TEST_F(TouchTest, LiftingOneOfTwoFingersEndsTheWholeGesture) {
    runtime.pressAt({200, 400}, 1);
    runtime.pressAt({400, 400}, 2);
    frames();
    runtime.releaseAt({400, 400}, 2);
    EXPECT_FALSE(gestureHeld());
    // Finger 1 is still down, but its moves no longer count; it has to lift and press again to
    // start a new gesture.
    for (double x : {260.0, 320.0}) {
        runtime.moveTo({x, 400}, 1);
        frames(3);
        EXPECT_EQ(pos(), (rt::Point{-400, -300})) << x;
    }
    runtime.releaseAt({320, 400}, 1);
    runtime.pressAt({200, 400}, 1);
    runtime.moveTo({250, 400}, 1);
    frames();
    // The new drag is measured from the new press: 200 to 250 adds 50 to -400.
    EXPECT_EQ(pos(), (rt::Point{-350, -300}));
}

// The release of a finger over no display object at all targets the stage itself. The finger
// leaves the field before the frame moves the field under it.
TEST_F(CameraTest, AReleaseOverTheBareStageEndsTheGesture) {
    build(200, 200, 100, 100);
    runtime.pressAt({150, 150});
    ASSERT_EQ(runtime.input().hitTarget({150, 150}), field.get());
    runtime.moveTo({600, 900});
    ASSERT_EQ(runtime.input().hitTarget({600, 900}), &runtime.stage());
    runtime.releaseAt({600, 900});
    EXPECT_FALSE(gestureHeld());
    frames();
    // The move was queued before the release and is still applied by the next frame: 100 + 450 and
    // 100 + 750.
    EXPECT_EQ(pos(), (rt::Point{550, 850}));
    frames(10);
    // The 200 by 200 field fits the view, so it eases back until its far edges touch the view's:
    // 600 - 200 and 810 - 200.
    EXPECT_EQ(pos(), (rt::Point{400, 610}));
}

TEST_F(TouchTest, ThePointerLeavingTheStageEndsTheGesture) {
    runtime.pressAt({300, 400});
    runtime.moveTo({340, 400});
    frames();
    rt::Event leave(rt::kPointerLeave);
    runtime.stage().dispatch(leave);
    EXPECT_FALSE(gestureHeld());
    runtime.moveTo({400, 400});
    frames(3);
    // Only the 40 points dragged before the pointer left are kept.
    EXPECT_EQ(pos(), (rt::Point{-360, -300}));
}

TEST_F(TouchTest, ARemovedCameraHearsNoTouches) {
    runtime.pressAt({300, 400});
    runtime.moveTo({340, 400});
    frames();
    camera->_remove();
    rt::Stage& stage = runtime.stage();
    // The press listener must go too, or the press below would start a new gesture.
    for (const char* type : {rt::kPress, rt::kMove, rt::kRelease, rt::kPointerLeave})
        EXPECT_FALSE(stage.hasListener(type)) << type;
    runtime.moveTo({400, 400});
    runtime.releaseAt({400, 400});
    runtime.pressAt({300, 400});
    runtime.moveTo({200, 400});
    frames(3);
    EXPECT_EQ(pos(), (rt::Point{-360, -300}));
}

// While stopped the camera ignores a release: the finger stays held until a release after the
// start ends the gesture.
TEST_F(TouchTest, AReleaseWhileStoppedIsIgnored) {
    camera->_stop();
    runtime.pressAt({200, 400}, 1);
    runtime.releaseAt({200, 400}, 1);
    // A press is taken even while the camera is stopped; only the release was ignored.
    EXPECT_TRUE(gestureHeld());
    camera->_start();
    // The tap uses touch 2, yet its release also ends the gesture that touch 1 left held.
    runtime.tapAt({300, 400}, 2);
    EXPECT_FALSE(gestureHeld());
}

// A release of a touch the camera never took still ends the gesture.
TEST_F(TouchTest, AnyReleaseEndsTheGesture) {
    runtime.pressAt({300, 400}, 1);
    rt::TouchEvent stray(rt::kRelease, true, 9, {100, 100});
    runtime.stage().dispatch(stray);
    EXPECT_FALSE(gestureHeld());
    runtime.moveTo({360, 400}, 1);
    frames(3);
    EXPECT_EQ(pos(), (rt::Point{-400, -300}));
}

TEST_F(TouchTest, ATouchStopsARunningEase) {
    dragInFrames({300, 400}, {{40, 10}, {30, 0}, {25, 0}}, true);
    frames(3);
    const rt::Point caught = pos();
    // The drag ends at -400 + 95 = -305 and the flick adds 30 + 25, heading for -250. Three frames
    // in, the field is between the two.
    EXPECT_GT(caught.x, -305);
    EXPECT_LT(caught.x, -250);
    runtime.pressAt({300, 400});
    frames(5);
    EXPECT_EQ(pos(), caught);
}

TEST_F(TouchTest, TheOwnerReadsAndClearsTheMoveAndZoomFlags) {
    runtime.pressAt({300, 400});
    runtime.moveTo({330, 400});
    frames();
    EXPECT_TRUE(camera->isMove());
    EXPECT_FALSE(camera->isZoom());
    camera->flgReset();
    EXPECT_FALSE(camera->isMove());
    runtime.releaseAt({330, 400});

    runtime.input().gesture(rt::GesturePhase::Begin, 1, {320, 480});
    runtime.input().gesture(rt::GesturePhase::Update, 1, {320, 480});
    frames();
    // The first pinch sample only sets the base distance; the zoom flag waits for the change from
    // 200 to 240 points below.
    EXPECT_FALSE(camera->isZoom());
    runtime.input().gesture(rt::GesturePhase::Update, 1.2, {320, 480});
    frames();
    EXPECT_TRUE(camera->isZoom());
    camera->flgReset();
    EXPECT_FALSE(camera->isZoom());
}

}  // namespace
