/*
 * Drives a headless runtime whose enter-frame listener, frame script, timer and tween callback all
 * throw, and compares what was reported with what still ran. A trace sink and an error watcher
 * that record into local vectors stand in for the ones in force during the run. One stepped frame
 * sets off the listener and the script, and 50 ms of time set off the timers and the tween. The
 * old sink and watcher go back before the comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/game_error.h"
#include "platform/base/handler_errors.h"
#include "platform/base/trace.h"
#include "platform/display/clip.h"
#include "platform/runtime/headless_runtime.h"

namespace {

// Listeners, frame scripts, timers and tweens each throw once: every error stops at the
// boundary, is traced and told to the watcher, and what comes after it still runs.
TEST(HandlerErrors, StopAtTheBoundaryAndReachTheWatcher) {
    rt::HeadlessRuntime r;
    std::vector<std::string> traced, watched;
    auto oldSink = rt::setTraceSink([&](std::string_view l) { traced.emplace_back(l); });
    auto oldWatcher = rt::setHandlerErrorWatcher([&](std::string_view w) { watched.emplace_back(w); });
    std::vector<std::string> ran;

    bool thrown = false;
    // The exchange returns the old flag and leaves it true, so the listener throws on its first
    // call alone and later frames add no second entry.
    auto sub = r.frames().listen(rt::kEnterFrame, [&](rt::Event&) {
        if (!std::exchange(thrown, true)) throw rt::GameError("listener");
    });
    auto after = r.frames().listen(rt::kEnterFrame, [&](rt::Event&) { ran.push_back("next listener"); });
    auto tl = std::make_shared<rt::Timeline>();
    tl->totalFrames = 2;
    auto clip = std::make_shared<rt::Clip>(tl, std::vector<std::shared_ptr<rt::DisplayObject>>{});
    clip->addFrameScript(1, [] { throw rt::GameError("script"); });
    r.stage().addChild(clip);
    r.timers().setTimeout(10, [] { throw rt::GameError("timer"); });
    r.timers().setTimeout(10, [&] { ran.push_back("next timer"); });
    rt::TweenSpec spec;
    spec.durationMs = 20;
    // An int carries no message, hence the fixed text "unknown exception in a tween" in the
    // expected lists.
    spec.onComplete = [] { throw 7; };
    r.tweens().start(spec);

    r.stepFrames(1);
    // The script has no guard of its own: a playhead still going round the two frames would run it
    // again and report "script" twice.
    clip->stop();
    r.advanceMs(50);

    // Both recording lambdas hold references to local vectors, so they must not stay installed
    // after this test returns.
    rt::setHandlerErrorWatcher(oldWatcher);
    rt::setTraceSink(oldSink);
    std::sort(watched.begin(), watched.end());
    std::sort(traced.begin(), traced.end());
    EXPECT_EQ(watched, (std::vector<std::string>{"listener", "script", "timer", "unknown exception in a tween"}));
    EXPECT_EQ(traced, (std::vector<std::string>{"Error: listener", "Error: script", "Error: timer",
                                                "Error: unknown exception in a tween"}));
    EXPECT_GE(std::count(ran.begin(), ran.end(), "next listener"), 2);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "next timer"), 1);
}

}  // namespace
