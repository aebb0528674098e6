/*
 * Sends presses, moves, taps and pinches through a headless runtime and checks which display
 * object they reach and in what order. Most tests use a small tree of three nested containers
 * whose listeners all append to one string, so that a whole event sequence compares as text.
 * Others ask for the hit target directly. The pinch test feeds gestures to the input and listens
 * on the stage.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/runtime/headless_runtime.h"

namespace {

using rt::Container;
using rt::Event;
using rt::HeadlessRuntime;
using rt::Shape;

// The rectangle starts at the shape's own origin and the shape is then moved, so x and y are
// positions in the parent.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(0x00FF00);
    s->graphics.drawRect(0, 0, w, h);
    s->x = x;
    s->y = y;
    return s;
}

// The button's box spans (0, 0) to (100, 50) and the icon's (10, 10) to (30, 30): the point (15,
// 15) lies on both, (50, 40) on the button's alone. The listeners capture this, so a Scene must
// not be copied or moved. As subs is declared last it is destroyed first, while the log and the
// nodes still exist.
struct Scene {
    HeadlessRuntime rt;
    std::shared_ptr<Container> panel = std::make_shared<Container>();
    std::shared_ptr<Container> button = std::make_shared<Container>();
    std::shared_ptr<Container> icon = std::make_shared<Container>();
    std::string log;
    std::vector<rt::Subscription> subs;

    Scene() {
        panel->name = "panel";
        button->name = "btn";
        icon->name = "icon";
        rt.stage().addChild(panel);
        panel->addChild(button);
        button->addChild(box(0, 0, 100, 50));
        button->addChild(icon);
        icon->addChild(box(10, 10, 20, 20));
        for (auto* o : {static_cast<rt::DisplayObject*>(panel.get()), static_cast<rt::DisplayObject*>(button.get()),
                        static_cast<rt::DisplayObject*>(icon.get())}) {
            for (const char* type : {rt::kPress, rt::kClick, rt::kReleaseOutside, rt::kRollOver, rt::kRollOut}) {
                subs.push_back(o->listen(type, [this, o, type](Event& e) {
                    const char* phase = e.phase() == rt::EventPhase::Capturing ? "c"
                                        : e.phase() == rt::EventPhase::AtTarget ? "t" : "b";
                    // An entry reads type, listening node, phase, target: "press:btn:b:icon" is
                    // the button hearing, while bubbling, a press whose target is the icon.
                    log += std::string(type) + ":" + o->name + ":" + phase + ":" + e.target()->name + " ";
                }));
            }
            // This one listens in the capture phase. The icon writes no "cap:" entry when it is
            // itself the target.
            subs.push_back(o->listen(rt::kPress, [this, o](Event&) { log += "cap:" + o->name + " "; }, 0, true));
        }
    }
};

TEST(Input, CaptureTargetBubble) {
    Scene s;
    // The press also brings the pointer onto the tree, so the rollOvers come first, from the
    // outermost node inwards, each with its own node as target. Then the press goes down through
    // panel and button, reaches the icon and bubbles back.
    s.rt.pressAt({15, 15});
    EXPECT_EQ(s.log,
              "rollOver:panel:t:panel rollOver:btn:t:btn rollOver:icon:t:icon "
              "cap:panel cap:btn press:icon:t:icon press:btn:b:icon press:panel:b:icon ");
}

TEST(Input, MouseChildrenOffMakesTheButtonTheTarget) {
    Scene s;
    s.button->mouseChildren = false;
    s.rt.tapAt({15, 15});
    EXPECT_NE(s.log.find("press:btn:t:btn press:panel:b:btn"), std::string::npos) << s.log;
    EXPECT_NE(s.log.find("click:btn:t:btn click:panel:b:btn"), std::string::npos) << s.log;
    // The icon lies under the point but must hear nothing at all, neither a rollOver nor a
    // capture.
    EXPECT_EQ(s.log.find(":icon"), std::string::npos) << s.log;
}

TEST(Input, MouseEnabledAlphaAndVisibility) {
    // Each check builds on the flags left by the one before, at the same point.
    Scene s;
    s.icon->alpha = 0;  // still takes touches
    EXPECT_EQ(s.rt.input().hitTarget({15, 15}), s.icon.get());
    s.icon->mouseEnabled = false;  // a drawing inside it now targets the button
    EXPECT_EQ(s.rt.input().hitTarget({15, 15}), s.button.get());
    s.button->mouseEnabled = false;
    s.button->mouseChildren = false;  // wholly transparent to touches
    EXPECT_EQ(s.rt.input().hitTarget({15, 15}), &s.rt.stage());
    // Both flags go back on first, so that being invisible is the only reason left for the button
    // to be missed.
    s.button->mouseEnabled = s.button->mouseChildren = true;
    s.button->visible = false;
    EXPECT_EQ(s.rt.input().hitTarget({15, 15}), &s.rt.stage());
}

TEST(Input, ClickOnlyWhenReleasedOnThePressTarget) {
    Scene s;
    s.rt.pressAt({50, 40});
    // Drops the rollOvers and the press, leaving what the move and the release add. The exact
    // comparison below also proves that no click came.
    s.log.clear();
    s.rt.moveTo({300, 300});
    s.rt.releaseAt({300, 300});
    EXPECT_EQ(s.log,
              "rollOut:btn:t:btn rollOut:panel:t:panel "
              "releaseOutside:btn:t:btn releaseOutside:panel:b:btn ");
}

}  // namespace

namespace {

TEST(Input, PinchAsGestureOrAsTwoTouchPoints) {
    rt::HeadlessRuntime r;
    std::vector<std::string> seen;
    auto g = r.stage().listen(rt::kGesture, [&](rt::Event& e) {
        seen.push_back("gesture " + std::to_string(static_cast<rt::GestureEvent&>(e).scale));
    });
    auto p = r.stage().listen(rt::kMove, [&](rt::Event& e) {
        auto& t = static_cast<rt::TouchEvent&>(e);
        seen.push_back("move " + std::to_string(t.touchId) + " " + std::to_string(static_cast<int>(t.stageX)));
    });
    // In the mode the input starts in, a pinch arrives as a gesture event and the move listener
    // stays silent.
    r.input().gesture(rt::GesturePhase::Update, 2, {320, 480});
    EXPECT_EQ(seen, (std::vector<std::string>{"gesture 2.000000"}));

    seen.clear();
    r.input().setMode(rt::InputMode::TouchPoint);
    r.input().gesture(rt::GesturePhase::Begin, 1, {320, 480});
    r.input().gesture(rt::GesturePhase::Update, 1.5, {320, 480});
    // At scale 1.5 the two points lie 150 to either side of the centre: 320 - 150 = 170 and 320 +
    // 150 = 470. The Begin at scale 1 gives no move.
    EXPECT_EQ(seen, (std::vector<std::string>{"move 1001 170", "move 1002 470"}));
    EXPECT_TRUE(r.input().touching(rt::kPinchTouchA));
    r.input().gesture(rt::GesturePhase::End, 1, {320, 480});
    EXPECT_FALSE(r.input().touching(rt::kPinchTouchA));
    EXPECT_FALSE(r.input().touching(rt::kPinchTouchB));
}

}  // namespace
