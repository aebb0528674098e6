/*
 * Checks a web view that loads nothing and only reports an outcome. load() leaves that outcome to
 * the runtime's timers, and it arrives as onError, or as onComplete when the view was built with a
 * page title. The tests advance the timers by hand and count the callbacks.
 */
#include <gtest/gtest.h>

#include "platform/runtime/headless_runtime.h"
#include "platform/webview/no_engine_web_view.h"

namespace rt {
namespace {

struct NoEngineWebViewTest : ::testing::Test {
    HeadlessRuntime runtime;
    // Declared after the runtime, so the view is destroyed first, while the timers it refers to
    // still exist.
    NoEngineWebView view{runtime.timers()};
    int errors = 0, completions = 0;

    NoEngineWebViewTest() {
        view.onError = [this] { ++errors; };
        view.onComplete = [this] { ++completions; };
    }
};

TEST_F(NoEngineWebViewTest, EveryLoadFailsOnTheNextRunOfTheTimersNeverInsideTheLoad) {
    view.load("http://app.example/page");
    EXPECT_EQ(errors, 0);
    // Advancing by 0 ms runs what is already due, so the outcome arrives without time passing.
    runtime.advanceMs(0);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(view.location(), "http://app.example/page");
    EXPECT_EQ(view.title(), "");
    view.load("http://app.example/a");
    view.load("http://app.example/b");
    runtime.advanceMs(0);
    EXPECT_EQ(errors, 2) << "a new load replaces the pending one";
}

TEST_F(NoEngineWebViewTest, WithAPageTitleEveryLoadCompletesWithIt) {
    NoEngineWebView page(runtime.timers(), "house");
    page.onError = [this] { ++errors; };
    page.onComplete = [this, &page] {
        ++completions;
        EXPECT_EQ(page.title(), "house");
    };
    page.load("http://app.example/page");
    EXPECT_EQ(completions, 0);
    runtime.advanceMs(0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(page.location(), "http://app.example/page");
}

TEST_F(NoEngineWebViewTest, StopAndDisposeDropThePendingFailure) {
    view.load("http://app.example/page");
    view.stop();
    runtime.advanceMs(0);
    EXPECT_EQ(errors, 0);

    view.setAttached(true);
    view.load("http://app.example/page");
    view.dispose();
    // The count must stay 0 for both the load pending at dispose() and this later one.
    view.load("http://app.example/again");
    runtime.advanceMs(0);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(view.attached());
    EXPECT_FALSE(view.onError) << "a disposed view drops its handlers";
}

TEST_F(NoEngineWebViewTest, DestroyingAViewWithALoadPendingLeavesNoTimerBehind) {
    {
        // The inner scope destroys the view with its load still pending; a timer left behind would
        // run against a dead object.
        NoEngineWebView doomed(runtime.timers());
        doomed.onError = [this] { ++errors; };
        doomed.load("http://app.example/page");
    }
    runtime.advanceMs(0);
    EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace rt
