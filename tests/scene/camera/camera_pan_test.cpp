#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "camera_fixture.h"

namespace {

using zelko::testing::CameraTest;

// A field larger than the view rectangle (40..600 by 60..810), covering it with room to spare.
struct PanTest : CameraTest {
    void SetUp() override { build(1120, 1500, -400, -300); }
};

struct StepCase {
    double dx, dy;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << "(" << c.dx << ", " << c.dy << ")"; }


struct TenPointStep : PanTest, ::testing::WithParamInterface<StepCase> {};

TEST_P(TenPointStep, AMoveCountsOnceTheFingerIsTenPointsAway) {
    const StepCase c = GetParam();
    runtime.pressAt({300, 400});
    runtime.moveTo({300 + c.dx, 400 + c.dy});
    frames();
    bool taken = std::hypot(c.dx, c.dy) >= 10;
    EXPECT_EQ(pos(), (rt::Point{-400 + (taken ? c.dx : 0), -300 + (taken ? c.dy : 0)}));
    EXPECT_EQ(camera->isMove(), taken);
}

INSTANTIATE_TEST_SUITE_P(Moves, TenPointStep,
                         ::testing::Values(StepCase{9, 0}, StepCase{0, -9}, StepCase{6, 7}, StepCase{10, 0},
                                           StepCase{0, -10}, StepCase{6, 8}, StepCase{-25, 40}));

TEST_F(PanTest, StepsAreMeasuredFromTheLastTakenPosition) {
    runtime.pressAt({300, 400});
    for (double x : {305.0, 309.0}) {
        runtime.moveTo({x, 400});
        frames();
        EXPECT_EQ(field->x, -400) << x;
    }
    runtime.moveTo({310, 400});
    frames();
    EXPECT_EQ(field->x, -390);  // the whole distance since the finger came down
    runtime.moveTo({315, 400});
    frames();
    EXPECT_EQ(field->x, -390);
    runtime.moveTo({320, 400});
    frames();
    EXPECT_EQ(field->x, -380);
}

TEST_F(PanTest, SeveralMovesInOneFrameLeaveOnlyTheNewest) {
    runtime.pressAt({300, 400});
    runtime.moveTo({320, 400});
    runtime.moveTo({340, 410});
    runtime.moveTo({360, 430});
    frames();
    EXPECT_EQ(pos(), (rt::Point{-340, -270}));
    frames(3);
    EXPECT_EQ(pos(), (rt::Point{-340, -270}));
}

// At 1000 frames a second a sample shows the first frame after its delay has passed: the
// delay grows with the samples taken since the touch began and runs from the move that
// found the queue empty.
TEST_F(PanTest, QueuedSamplesWaitLongerAsTheDragGoesOn) {
    runtime.setFrameRate(1000);
    const std::vector<double> lagMs{1, 1, 31, 31, 61, 61, 91, 91, 121, 121, 151, 151};
    runtime.pressAt({100, 400});
    for (size_t k = 0; k < lagMs.size(); ++k) {
        SCOPED_TRACE(k + 1);
        double before = field->x;
        runtime.moveTo({100 + 20.0 * (k + 1), 400});
        double movedAt = runtime.clock().nowMs();
        for (int guard = 0; guard < 400 && field->x == before; ++guard) frames();
        EXPECT_EQ(runtime.clock().nowMs() - movedAt, lagMs[k]);
        EXPECT_EQ(field->x, -400 + 20.0 * (k + 1));
    }
}

TEST_F(PanTest, ALongDragLagsButVisitsEverySample) {
    std::vector<double> seen;
    auto note = [&] {
        if (seen.empty() || seen.back() != field->x) seen.push_back(field->x);
    };
    runtime.pressAt({100, 500});
    for (int i = 1; i <= 20; ++i) {
        runtime.moveTo({100 + 15.0 * i, 500});
        frames();
        note();
        // From the fifth sample on, the 60 ms delay keeps one sample waiting.
        if (i == 5) {
            EXPECT_EQ(field->x, -400 + 15.0 * 4);
        }
    }
    runtime.releaseAt({400, 500});
    for (int i = 0; i < 30; ++i) {
        frames();
        note();
    }
    ASSERT_GE(seen.size(), 20u);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(seen[i - 1], -400 + 15.0 * i) << i;
}

struct FlickCase {
    const char* name;
    std::vector<rt::Point> steps;  // finger displacement per frame; the first makes the base sample
    rt::Point offset;
};
void PrintTo(const FlickCase& c, std::ostream* os) { *os << c.name; }


struct Flick : PanTest, ::testing::WithParamInterface<FlickCase> {};

// The finger lifts right after its last move, so that move's sample is the newest displacement.
TEST_P(Flick, CarriesOnByTheLastTwoDisplacementsOverTenFrames) {
    const FlickCase& c = GetParam();
    const rt::Point finger = dragInFrames({300, 400}, c.steps, true);
    const rt::Point end{-400 + finger.x - 300, -300 + finger.y - 400};
    EXPECT_EQ(pos(), end);
    const double fraction[10] = {0.4359, 0.6, 0.7141, 0.8, 0.866, 0.9165, 0.9539, 0.9798, 0.995, 1};
    for (double f : fraction) {
        frames();
        EXPECT_NEAR(field->x, end.x + c.offset.x * f, 3e-3) << f;
        EXPECT_NEAR(field->y, end.y + c.offset.y * f, 3e-3) << f;
    }
    const rt::Point rest = pos();
    EXPECT_EQ(rest, (rt::Point{end.x + c.offset.x, end.y + c.offset.y}));
    frames(3);
    EXPECT_EQ(pos(), rest);
}

INSTANTIATE_TEST_SUITE_P(
    Flicks, Flick,
    ::testing::Values(
        // The first step leaves the finger off both axes, so the later displacements count.
        FlickCase{"ThirtyThenTwentyFiveRight", {{40, 10}, {30, 0}, {25, 0}}, {55, 0}},
        FlickCase{"TwelveAfterMinusFifteen", {{40, 10}, {-15, 0}, {12, 0}}, {12, 0}},
        FlickCase{"MinusFifteenAfterTwelve", {{40, 10}, {12, 0}, {-15, 0}}, {-15, 0}},
        FlickCase{"SmallTurnBackIsKept", {{40, 10}, {-8, 10}, {20, 0}}, {12, 10}},
        FlickCase{"UpAndLeft", {{-10, -40}, {-20, -30}, {-10, -20}}, {-30, -50}},
        // A displacement counts only after a sample off both axes: a straight drag gives no
        // flick, and a drag that starts along an axis loses its older displacement.
        FlickCase{"StraightRightGivesNone", {{40, 0}, {30, 0}, {25, 0}}, {0, 0}},
        FlickCase{"StraightUpGivesNone", {{0, -40}, {0, -30}, {0, -25}}, {0, 0}},
        FlickCase{"StartedUpKeepsOnlyTheNewest", {{0, -40}, {-20, -30}, {-10, -20}}, {-10, -20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanTest, LiftingLateGivesNoFlick) {
    const rt::Point finger = dragInFrames({300, 400}, {{40, 0}, {30, 0}, {25, 0}}, false);
    runtime.advanceMs(100);
    runtime.releaseAt(finger);
    frames(12);
    EXPECT_EQ(pos(), (rt::Point{-305, -300}));
}

struct BoundsCase {
    const char* name;
    rt::Rect field;
    rt::Point drag;
    rt::Point rest;
};
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }


struct Bounds : CameraTest, ::testing::WithParamInterface<BoundsCase> {};

// A field that fits the view rectangle may be dragged out of it and eases back inside; a
// larger one eases back until it covers the view.
TEST_P(Bounds, TheFieldEasesBackWhenTheGestureEnds) {
    const BoundsCase& c = GetParam();
    build(c.field.width, c.field.height, c.field.x, c.field.y);
    runtime.pressAt({320, 480});
    runtime.moveTo({320 + c.drag.x, 480 + c.drag.y});
    frames();
    EXPECT_EQ(pos(), (rt::Point{c.field.x + c.drag.x, c.field.y + c.drag.y}));
    runtime.advanceMs(100);
    runtime.releaseAt({320 + c.drag.x, 480 + c.drag.y});
    frames(11);
    EXPECT_NEAR(field->x, c.rest.x, 1e-9);
    EXPECT_NEAR(field->y, c.rest.y, 1e-9);
    frames(3);
    EXPECT_NEAR(field->x, c.rest.x, 1e-9);
    EXPECT_NEAR(field->y, c.rest.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Bounds,
    ::testing::Values(BoundsCase{"NarrowPastTheLeft", {100, 100, 400, 500}, {-200, 0}, {40, 100}},
                      BoundsCase{"NarrowPastBottomRight", {100, 100, 400, 500}, {300, 300}, {200, 310}},
                      BoundsCase{"WideRightAndDown", {-400, -300, 1120, 1500}, {500, 400}, {40, 60}},
                      BoundsCase{"WideLeftAndUp", {-400, -300, 1120, 1500}, {-300, -500}, {-520, -690}},
                      BoundsCase{"WideStillCovering", {-400, -300, 1120, 1500}, {100, 50}, {-300, -250}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
