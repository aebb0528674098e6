/*
 * Feeds hand-built SDL events to a DesktopInput and checks which touch, gesture and lifecycle
 * events come out of the runtime. The fixture listens on the stage and the app and writes what it
 * hears as short strings to one shared log, so a single match checks order, position and count.
 * The helpers fill an SDL_Event and pass it to handle together with a time the test chooses, so
 * nothing waits on a real clock. A test that checks a second sequence has to clear the log first.
 */
#include "platform/sdl/desktop_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display/shape.h"
#include "platform/runtime/headless_runtime.h"

namespace rt::sdl {
namespace {

using testing::ElementsAre;

class DesktopInputTest : public testing::Test {
protected:
    DesktopInputTest() {
        // A tappable box over stage (0, 0) to (100, 100).
        auto box = std::make_shared<Container>();
        auto art = std::make_shared<Shape>();
        art->graphics.beginFill(0xFF0000);
        art->graphics.drawRect(0, 0, 100, 100);
        box->addChild(art);
        rt.stage().addChild(box);
        input.setWindowSize(1280, 960);  // bars of 320 left and right

        for (const char* type : {kPress, kMove, kRelease, kClick}) {
            subs.push_back(rt.stage().listen(type, [this](Event& e) {
                auto& t = static_cast<TouchEvent&>(e);
                // Rounding to whole stage units keeps float noise out of the strings, which read
                // like "press 0 50,50".
                log.push_back(e.type() + " " + std::to_string(t.touchId) + " " + std::to_string(std::lround(t.stageX)) +
                              "," + std::to_string(std::lround(t.stageY)));
            }));
        }
        subs.push_back(rt.stage().listen(kGesture, [this](Event& e) {
            auto& g = static_cast<GestureEvent&>(e);
            const char* phase = g.phase == GesturePhase::Begin ? "begin" : g.phase == GesturePhase::Update ? "update" : "end";
            // The scale is logged in thousandths, so a factor of 1.1 reads 1100.
            log.push_back(std::string(phase) + " " + std::to_string(std::lround(g.scale * 1000)) + " at " +
                          std::to_string(std::lround(g.stageX)) + "," + std::to_string(std::lround(g.stageY)));
        }));
        for (const char* type : {kActivate, kDeactivate, kExiting})
            subs.push_back(rt.app().listen(type, [this](Event& e) { log.push_back(e.type()); }));
    }

    // SDL_Event is a union, so the type decides which member may be filled: motion for a move,
    // button for a press or release. The button argument is ignored for a move.
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        input.handle(e, 0);
    }
    void key(Uint32 type, SDL_Keycode sym, Uint16 mod) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        input.handle(e, 0);
    }
    // Sets both the fractional and the whole notch count; the cast drops any fraction. The time is
    // a parameter here because a wheel pinch ends by idling.
    void wheel(float notches, int x, int y, double now) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = notches;
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        input.handle(e, now);
    }
    void window(Uint8 event, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.data1 = data1;
        e.window.data2 = data2;
        input.handle(e, 0);
    }

    // The order matters: input is built from rt, and destruction runs backwards, so subs goes
    // before input and rt.
    HeadlessRuntime rt;
    DesktopInput input{rt};
    std::vector<Subscription> subs;
    std::vector<std::string> log;
};

TEST_F(DesktopInputTest, LeftButtonIsTouchZeroInStageCoordinatesMovingOnlyWhilePressed) {
    mouse(SDL_MOUSEMOTION, 330, 10);
    mouse(SDL_MOUSEBUTTONDOWN, 370, 50, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 370, 50);
    mouse(SDL_MOUSEMOTION, 380, 60);
    mouse(SDL_MOUSEBUTTONUP, 380, 60);
    mouse(SDL_MOUSEMOTION, 390, 70);
    // Window x 370 less the bar of 320 is stage x 50. The moves before the press and after the
    // release leave no entry, nor does the right button. Press and release both fall on the box,
    // hence the click.
    EXPECT_THAT(log, ElementsAre("press 0 50,50", "move 0 60,60", "release 0 60,60", "click 0 60,60"));

    // A new window size changes the mapping and asks for a redraw, once.
    log.clear();
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 480);  // half size, bars of 160
    EXPECT_TRUE(input.takeRedraw());
    EXPECT_FALSE(input.takeRedraw());
    // (480 - 160) / 0.5 = 640 and 480 / 0.5 = 960, the stage's far corner. That is off the box, so
    // the release at 0,0 makes no click.
    mouse(SDL_MOUSEBUTTONDOWN, 480, 480);
    mouse(SDL_MOUSEBUTTONUP, 160, 0);
    EXPECT_THAT(log, ElementsAre("press 0 640,960", "release 0 0,0"));
}

TEST_F(DesktopInputTest, CtrlWheelPinchesAtTheMouseAndEndsOnCtrlUpOrWhenIdle) {
    wheel(1, 370, 50, 0);  // no Ctrl: not a pinch
    EXPECT_TRUE(log.empty());

    key(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL);
    wheel(1, 370, 50, 0);
    wheel(-2, 420, 150, 100);
    // The last notch came at 100, so the pinch falls due by 400, after 300 idle. The update at 500
    // must not log a second end.
    EXPECT_LT(input.nextDueMs(), 400.5);
    input.update(399);
    input.update(400);
    input.update(500);
    // Each scale is relative to the update before, not to the start: one notch gives 1.1, and two
    // back give 1.1 to the power -2, about 0.826.
    EXPECT_THAT(log, ElementsAre("begin 1000 at 50,50", "update 1100 at 50,50", "update 826 at 100,150",
                                 "end 1000 at 100,150"));
    // A negative due time means nothing is pending.
    EXPECT_LT(input.nextDueMs(), 0);

    log.clear();
    wheel(1, 370, 50, 1000);
    // Letting go of Ctrl ends the pinch without any update call, and the notch after it starts no
    // new one.
    key(SDL_KEYUP, SDLK_LCTRL, KMOD_NONE);
    wheel(1, 370, 50, 1001);
    EXPECT_THAT(log, ElementsAre("begin 1000 at 50,50", "update 1100 at 50,50", "end 1000 at 50,50"));
}

TEST_F(DesktopInputTest, TwoFingersPinchBetweenThemUntilOneLifts) {
    // Window 1280 by 960: a finger at (0.25 + x / 1280, y / 960) is at stage (x, y).
    auto finger = [&](Uint32 type, SDL_FingerID id, double stageX, double stageY) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = static_cast<float>((320 + stageX) / 1280);
        e.tfinger.y = static_cast<float>(stageY / 960);
        input.handle(e, 0);
    };
    finger(SDL_FINGERDOWN, 7, 100, 100);
    finger(SDL_FINGERMOTION, 7, 100, 120);  // one finger: no gesture
    finger(SDL_FINGERDOWN, 9, 100, 220);    // 100 apart
    finger(SDL_FINGERMOTION, 9, 100, 270);  // 150 apart
    finger(SDL_FINGERDOWN, 11, 300, 300);   // a third finger is not followed
    finger(SDL_FINGERMOTION, 11, 400, 400);
    finger(SDL_FINGERUP, 11, 400, 400);
    finger(SDL_FINGERMOTION, 7, 100, 195);  // 75 apart
    finger(SDL_FINGERUP, 9, 100, 270);
    finger(SDL_FINGERMOTION, 7, 100, 100);
    // The centre is the midpoint of the two fingers and the scale the ratio to their last
    // distance: 150 / 100 = 1.5, then 75 / 150 = 0.5. The final centre, (195 + 270) / 2 = 232.5,
    // rounds to 233. The end repeats that centre with scale 1.
    EXPECT_THAT(log, ElementsAre("begin 1000 at 100,170", "update 1500 at 100,195", "update 500 at 100,233",
                                 "end 1000 at 100,233"));
}

TEST_F(DesktopInputTest, MinimiseRestoreAndCloseBecomeLifecycleEventsOnce) {
    subs.push_back(rt.stage().listen(kPointerLeave, [this](Event&) { log.push_back("leave"); }));
    window(SDL_WINDOWEVENT_LEAVE);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(input.minimised());
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED);  // from maximised, say: no activation without a deactivation
    EXPECT_TRUE(input.takeRedraw());
    EXPECT_FALSE(input.closeRequested());
    window(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The close request has already logged "exiting", so the quit that follows must not log it
    // again.
    input.handle(quit, 0);
    EXPECT_TRUE(input.closeRequested());
    EXPECT_THAT(log, ElementsAre("leave", "deactivate", "activate", "exiting"));
}

}  // namespace
}  // namespace rt::sdl
