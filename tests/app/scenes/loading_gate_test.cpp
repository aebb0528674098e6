/*
 * Tests the gate's frame counting alone, with times passed in by hand instead of a running clock.
 * startWindow() sets the start time, and each count() adds a frame and gives a verdict: still
 * counting, healthy, slow, or the sixth slow one in a row.
 */
#include "app/scenes/loading_gate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using zelko::LoadingGate;
using V = LoadingGate::Verdict;

// Frame n of a window that started at 0, at a steady rate.
int64_t at(int n, double fps) { return static_cast<int64_t>(std::floor((n - 1) * 1000.0 / fps)); }

// Half of 24 is 12 and 70 percent of that 8.4, so frame 9 is the first to reach it. In the same
// way 10.5 gives 11, exactly 21 gives 21, and 0.35 gives 1.
TEST(LoadingGate, TheThresholdIsSeventyPercentOfHalfTheFrameRate) {
    struct Case {
        int fps;
        int firstVerdictFrame;
    } cases[] = {{24, 9}, {30, 11}, {60, 21}, {1, 1}};
    for (const auto& c : cases) {
        LoadingGate g;
        g.fps = c.fps;
        g.startWindow(0);
        // The time stays at 0, so the number of frames alone decides.
        for (int n = 1; n < c.firstVerdictFrame; ++n) EXPECT_EQ(g.count(0), V::Counting) << c.fps << " frame " << n;
        EXPECT_EQ(g.count(0), V::Healthy) << c.fps;
    }
}

TEST(LoadingGate, NineFramesIn500MsAreHealthyIn501Slow) {
    LoadingGate g;
    g.startWindow(1000);
    for (int n = 1; n < 9; ++n) g.count(1000);
    EXPECT_EQ(g.count(1500), V::Healthy);
    EXPECT_EQ(g.count(1500), V::Healthy);  // the window stays: asked again next frame
    EXPECT_EQ(g.fpsCnt, 10);

    LoadingGate slow;
    slow.startWindow(1000);
    for (int n = 1; n < 9; ++n) slow.count(1000);
    EXPECT_EQ(slow.count(1501), V::Slow);
    // A slow verdict opens the next window by itself: the count is 0 and the start time is that of
    // the verdict.
    EXPECT_EQ(slow.fpsCnt, 0);
    EXPECT_EQ(slow.fpsCheckTime, 1501);
    EXPECT_EQ(slow.fpsRetryCnt, 1);
}

TEST(LoadingGate, TheSixthSlowWindowInARowAsksForLowQualityAndStartsAgain) {
    LoadingGate g;
    int64_t now = 0;
    g.startWindow(now);
    auto window = [&](int64_t lengthMs) {
        V v = V::Counting;
        // Eight frames fall at the start of the window and the ninth at its end, so lengthMs alone
        // decides between healthy and slow.
        for (int n = 1; n <= 9 && v == V::Counting; ++n) v = g.count(n == 9 ? now + lengthMs : now);
        now += lengthMs;
        // A healthy verdict leaves the window open, so the helper must open the next one.
        if (v == V::Healthy) g.startWindow(now);
        return v;
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(window(600), V::Slow) << i;
    EXPECT_EQ(window(600), V::SixthSlow);
    EXPECT_EQ(g.fpsRetryCnt, 0);
    // Without the reset, these four would make the second slow window after the healthy one the
    // sixth.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(window(600), V::Slow);
    EXPECT_EQ(window(400), V::Healthy);  // a healthy window in between resets the count
    EXPECT_EQ(g.fpsRetryCnt, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(window(600), V::Slow);
    EXPECT_EQ(window(600), V::SixthSlow);
}

TEST(LoadingGate, AtTwentyFourFramesASteadyRunIsHealthyOnTheNinthFrame) {
    LoadingGate g;
    g.startWindow(0);
    for (int n = 1; n < 9; ++n) ASSERT_EQ(g.count(at(n, 24)), V::Counting);
    EXPECT_EQ(g.count(at(9, 24)), V::Healthy);  // 333 ms
}

}  // namespace
