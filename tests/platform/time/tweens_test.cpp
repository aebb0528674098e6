/*
 * Tests tweens, easing curves and the seeded random source without waiting on real time. The tween
 * test moves a virtual clock in steps and checks the values that the tracks' setters have received
 * by then.
 */
#include <gtest/gtest.h>

#include "platform/base/game_error.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/time/easing.h"
#include "platform/time/random.h"

namespace {

TEST(Tweens, TimingDelayJoinAndKillOnTheVirtualClock) {
    rt::HeadlessRuntime r;
    double v = 0, w = 10;
    bool done = false;
    rt::TweenSpec a;
    a.durationMs = 1000;
    a.delayMs = 500;
    // No ease is set, and the checks below expect linear progress: 250 ms after the delay, a
    // quarter of the way to 100.
    a.tracks.push_back({[&] { return v; }, [&](double x) { v = x; }, 100});
    a.onComplete = [&] { done = true; };
    auto ida = r.tweens().start(std::move(a));
    rt::TweenSpec b;
    b.durationMs = 200;
    b.ease = rt::easingByName("quadIn");
    // There is no getter here; the start value 10 is given outright, so the track runs from 10 to
    // 20.
    b.tracks.push_back({nullptr, [&](double x) { w = x; }, 20, true, 10});
    auto idb = r.tweens().join(ida, std::move(b));

    r.advanceMs(500);
    EXPECT_DOUBLE_EQ(v, 0);
    r.advanceMs(250);
    EXPECT_DOUBLE_EQ(v, 25);
    r.advanceMs(750);
    EXPECT_DOUBLE_EQ(v, 100);
    EXPECT_TRUE(done);
    EXPECT_FALSE(r.tweens().isPlaying(ida));
    EXPECT_TRUE(r.tweens().isPlaying(idb));
    r.advanceMs(100);  // b began as a ended; half way, quadIn gives a quarter
    // 10 + 0.25 * (20 - 10) = 12.5.
    EXPECT_NEAR(w, 12.5, 1e-9);
    r.tweens().kill(idb);
    // Long enough for b to have finished, so this shows that kill() leaves the value where it was
    // instead of jumping to 20.
    r.advanceMs(500);
    EXPECT_NEAR(w, 12.5, 1e-9);
}

TEST(Easing, PennerCurvesHitTheirEnds) {
    for (const char* kind : {"quad", "cubic", "quart", "quint", "sine", "expo", "circ", "back", "elastic", "bounce"}) {
        for (const char* dir : {"In", "Out", "InOut"}) {
            auto e = rt::easingByName(std::string(kind) + dir);
            EXPECT_NEAR(e(0), 0, 1e-9) << kind << dir;
            EXPECT_NEAR(e(1), 1, 1e-9) << kind << dir;
        }
    }
    EXPECT_NEAR(rt::easingByName("quadOut")(0.5), 0.75, 1e-12);
    // The first half follows 4t³: 4 * 0.015625 = 0.0625.
    EXPECT_NEAR(rt::easingByName("cubicInOut")(0.25), 0.0625, 1e-12);
    // This curve dips below its start before rising, so setters can receive values outside the
    // range between start and target.
    EXPECT_LT(rt::easingByName("backIn")(0.2), 0);
    EXPECT_THROW(rt::easingByName("wobble"), rt::GameError);
}

TEST(Random, SeededAndInRange) {
    rt::SeededRandom a(42), b(42), c(43);
    double first = a.next();
    EXPECT_EQ(first, b.next());
    EXPECT_NE(first, c.next());
    for (int i = 0; i < 10000; ++i) {
        double x = a.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

}  // namespace
