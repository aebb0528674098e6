#include <gtest/gtest.h>

#include <string>

#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/runtime/headless_runtime.h"

namespace {

using rt::Clip;
using rt::HeadlessRuntime;

std::shared_ptr<Clip> clipOf(int frames) {
    auto tl = std::make_shared<rt::Timeline>();
    tl->totalFrames = frames;
    tl->labels = {{"start", 1}, {"loop", 3}};
    return std::make_shared<Clip>(tl, std::vector<std::shared_ptr<rt::DisplayObject>>{});
}

TEST(FrameOrder, PlayheadThenScriptsThenFrameEvent) {
    HeadlessRuntime rt;
    auto c = clipOf(4);
    std::string log;
    for (int f = 1; f <= 4; ++f) c->addFrameScript(f, [&, f] { log += "s" + std::to_string(f) + " "; });
    auto sub = rt.frames().listen(rt::kEnterFrame, [&](rt::Event&) { log += "F" + std::to_string(c->currentFrame()) + " "; });
    rt.stage().addChild(c);

    rt.stepFrames(1);  // frame 1's script runs on the clip's first frame on the stage
    EXPECT_EQ(log, "s1 F1 ");
    log.clear();
    rt.stepFrames(4);  // 2, 3, 4, then wrap to 1: the script of frame 1 runs again
    EXPECT_EQ(log, "s2 F2 s3 F3 s4 F4 s1 F1 ");
}

TEST(FrameOrder, StopInsideAScriptHoldsAtOnceAndPlayDoesNotRerun) {
    HeadlessRuntime rt;
    auto c = clipOf(5);
    int runs3 = 0;
    c->addFrameScript(3, [&] {
        ++runs3;
        c->stop();
    });
    rt.stage().addChild(c);
    rt.stepFrames(6);
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_EQ(runs3, 1);
    c->play();  // resumes from 3 without its script
    EXPECT_EQ(runs3, 1);
    rt.stepFrames(1);
    EXPECT_EQ(c->currentFrame(), 4);
    EXPECT_EQ(runs3, 1);
}

TEST(FrameOrder, GotoInsideAScriptRunsTheTargetAtOnce) {
    HeadlessRuntime rt;
    auto c = clipOf(5);
    std::string log;
    c->addFrameScript(2, [&] {
        log += "2";
        c->gotoAndPlay("loop");
        log += "after";
    });
    c->addFrameScript(3, [&] { log += "3"; });
    rt.stage().addChild(c);
    rt.stepFrames(2);
    EXPECT_EQ(log, "23after");
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_EQ(c->currentLabel(), "loop");
    c->gotoAndStop(3);  // the same frame: nothing runs
    EXPECT_EQ(log, "23after");
    EXPECT_THROW(c->gotoAndStop("nowhere"), rt::GameError);
    c->gotoAndStop(99);
    EXPECT_EQ(c->currentFrame(), 5);
}

TEST(FrameOrder, HiddenClipsAdvanceOffStageOnesDoNot) {
    HeadlessRuntime rt;
    auto hidden = clipOf(5);
    hidden->visible = false;
    auto away = clipOf(5);
    rt.stage().addChild(hidden);
    rt.stepFrames(3);
    EXPECT_EQ(hidden->currentFrame(), 3);
    EXPECT_EQ(away->currentFrame(), 1);
}

// Clips advance in tree order as the tree stands at the frame: those added, moved or taken
// away since the last frame, or nested deeper, are seen; one that an earlier script takes off
// the stage stands still for the rest of the pass.
TEST(FrameOrder, EachFrameAdvancesTheClipsOnTheStageAsTheTreeStandsThen) {
    HeadlessRuntime rt;
    std::string log;
    auto logged = [&](const char* name) {
        auto c = clipOf(99);
        c->name = name;
        for (int f = 2; f <= 99; ++f) c->addFrameScript(f, [&log, name] { log += name; });
        return c;
    };
    auto a = logged("a"), b = logged("b"), c = logged("c"), d = logged("d");
    rt.stage().addChild(a);
    rt.stage().addChild(b);
    rt.stepFrames(2);
    EXPECT_EQ(log, "ab");

    log.clear();
    b->addChild(c);                        // nested, after its holder
    rt.stage().setChildIndex(b.get(), 0);  // b before a
    rt.stage().addChild(d);
    rt.stepFrames(2);  // c and d stand on their first frame first
    EXPECT_EQ(log, "babcad");

    log.clear();
    rt.stage().setChildIndex(a.get(), 0);  // only moved
    rt.stepFrames(1);
    EXPECT_EQ(log, "abcd");

    log.clear();
    b->removeChild(c.get());
    const int dAt = d->currentFrame();
    b->addFrameScript(b->currentFrame() + 1, [&] {
        log += "b";
        d->removeFromParent();
    });
    rt.stepFrames(1);
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(d->currentFrame(), dAt);
}

TEST(FrameOrder, FrameRateZeroStopsFramesButNotTimers) {
    HeadlessRuntime rt;
    auto c = clipOf(5);
    rt.stage().addChild(c);
    int fired = 0;
    rt.timers().setTimeout(100, [&] { ++fired; });
    rt.setFrameRate(0);
    rt.advanceMs(1000);
    EXPECT_EQ(rt.frameCount(), 0);
    EXPECT_EQ(fired, 1);
    rt.setFrameRate(24);
    rt.advanceMs(1000);
    EXPECT_EQ(rt.frameCount(), 24);
}

TEST(Timers, FireAtTheirInstantsBetweenFrames) {
    HeadlessRuntime rt;
    std::string log;
    auto sub = rt.frames().listen(rt::kEnterFrame, [&](rt::Event&) { log += "F@" + std::to_string(rt.clock().monotonicMs()) + " "; });
    rt.timers().setTimeout(50, [&] { log += "b@" + std::to_string(rt.clock().monotonicMs()) + " "; });
    rt.timers().setTimeout(10, [&] { log += "a@" + std::to_string(rt.clock().monotonicMs()) + " "; });
    rt::Timer rep(rt.timers(), 30, 2);
    rep.onTimer = [&] { log += "r "; };
    rep.onComplete = [&] { log += "done "; };
    rep.start();
    rt.stepFrames(2);  // frames at 41.67 and 83.33 ms
    EXPECT_EQ(log, "a@10 r F@41 b@50 r done F@83 ");
}

}  // namespace
