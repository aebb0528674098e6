#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "camera_fixture.h"

namespace {

using zelko::testing::CameraTest;

// A 700 by 1000 field: the smallest scale at rest is 560 / 700 = 0.8 (0.4 while pinching), the
// largest 2.2 (3.3 while pinching).
struct PinchTest : CameraTest {
    const rt::Point centre{320, 480};
    void SetUp() override { build(700, 1000, -30, -40); }

    // Along each axis: inside the view where the field fits it, covering the view where not.
    static void expectAxisInView(double lo, double hi, double viewMin, double viewMax) {
        if (hi - lo > viewMax - viewMin) {
            EXPECT_LE(lo, viewMin + 1e-9);
            EXPECT_GE(hi, viewMax - 1e-9);
        } else {
            EXPECT_GE(lo, viewMin - 1e-9);
            EXPECT_LE(hi, viewMax + 1e-9);
        }
    }
    void expectInView() {
        expectAxisInView(field->x, field->x + 700 * field->scaleX, 40, 600);
        expectAxisInView(field->y, field->y + 1000 * field->scaleY, 60, 810);
    }
    void expectCentreStill(rt::Point own) {
        rt::Point shown = field->localToGlobal(own);
        EXPECT_NEAR(shown.x, centre.x, 1e-9);
        EXPECT_NEAR(shown.y, centre.y, 1e-9);
    }
};

struct StepCase {
    const char* name;
    std::vector<double> changes;  // of the finger distance, one per frame
    double scale;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }


struct PinchStep : PinchTest, ::testing::WithParamInterface<StepCase> {};

// Fingers 200 points apart about the centre; the second finger moves, the first stays. The
// first sample only takes the distance as its base.
TEST_P(PinchStep, ScalesByOnePlusTheChangeOverTwoHundredAboutTheStartMidpoint) {
    const StepCase& c = GetParam();
    const rt::Point own = field->globalToLocal(centre);
    runtime.pressAt({220, 480}, 1);
    runtime.pressAt({420, 480}, 2);
    runtime.moveTo({420, 480}, 2);
    frames();
    EXPECT_EQ(field->scaleX, 1);
    double x = 420;
    for (double d : c.changes) {
        x += d;
        runtime.moveTo({x, 480}, 2);
        frames();
    }
    EXPECT_NEAR(field->scaleX, c.scale, 1e-12);
    EXPECT_NEAR(field->scaleY, c.scale, 1e-12);
    expectCentreStill(own);
    EXPECT_NEAR(camera->center().x, own.x, 1e-9);
    EXPECT_NEAR(camera->center().y, own.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Steps, PinchStep,
                         ::testing::Values(StepCase{"SpreadForty", {40}, 1.2}, StepCase{"CloseForty", {-40}, 0.8},
                                           StepCase{"TwoIsDropped", {2}, 1}, StepCase{"MinusTwoIsDropped", {-2}, 1},
                                           StepCase{"SmallStepsDoNotAddUp", {2, 2, 2}, 1},
                                           StepCase{"ThreeScales", {3}, 1.015},
                                           StepCase{"TwoSpreads", {40, 40}, 1.44}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BackCase {
    const char* name;
    std::vector<double> pinch;  // the desktop pinch's scale per frame (touch points about the centre)
    double peak;
    std::vector<double> back;  // the scale per frame after the release
};
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }


struct ScaleBack : PinchTest, ::testing::WithParamInterface<BackCase> {};

TEST_P(ScaleBack, SpringsIntoTheRangeAtRestThenEasesIntoTheView) {
    const BackCase& c = GetParam();
    const rt::Point own = field->globalToLocal(centre);
    runtime.input().gesture(rt::GesturePhase::Begin, 1, centre);
    for (double s : c.pinch) {
        runtime.input().gesture(rt::GesturePhase::Update, s, centre);
        frames();
    }
    EXPECT_NEAR(field->scaleY, c.peak, 1e-12);
    runtime.input().gesture(rt::GesturePhase::End, 1, centre);
    frames();  // the end of the gesture: the scale-back starts with the next frame
    EXPECT_NEAR(field->scaleY, c.peak, 1e-12);
    for (size_t i = 0; i < c.back.size(); ++i) {
        camera->flgReset();
        frames();
        SCOPED_TRACE(i);
        EXPECT_TRUE(camera->isZoom());
        EXPECT_DOUBLE_EQ(field->scaleX, c.back[i]);
        EXPECT_DOUBLE_EQ(field->scaleY, c.back[i]);
        // The last step lands on the limit and the ease takes its first step in the same frame.
        if (i + 1 < c.back.size()) expectCentreStill(own);
    }
    EXPECT_EQ(field->scaleY, c.back.back());
    frames(10);
    expectInView();
    const rt::Point rest = pos();
    camera->flgReset();
    frames(3);
    EXPECT_EQ(pos(), rest);
    EXPECT_EQ(field->scaleY, c.back.back());
    EXPECT_FALSE(camera->isZoom());
    EXPECT_FALSE(camera->isMove());
}

INSTANTIATE_TEST_SUITE_P(Pinches, ScaleBack,
                         ::testing::Values(BackCase{"OutPastTheMost", {1, 2.5, 2.5}, 3.3, {2.475, 2.2}},
                                           BackCase{"InBelowTheLeast", {1, 0.5}, 0.5, {0.625, 0.78125, 0.8}},
                                           BackCase{"InToTheFloor", {1, 0.5, 0.5}, 0.4, {0.5, 0.625, 0.78125, 0.8}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PinchTest, APinchWithinTheRangeEasesIntoTheViewWithoutAFlick) {
    runtime.input().gesture(rt::GesturePhase::Begin, 1, centre);
    runtime.input().gesture(rt::GesturePhase::Update, 1, centre);
    frames();
    runtime.input().gesture(rt::GesturePhase::Update, 1.2, centre);  // distance 200 -> 240
    frames();
    EXPECT_NEAR(field->scaleX, 1.2, 1e-12);
    runtime.input().gesture(rt::GesturePhase::End, 1, centre);
    frames(12);
    EXPECT_NEAR(field->scaleX, 1.2, 1e-12);
    expectInView();
}

TEST_F(PinchTest, ATouchDuringTheScaleBackIsIgnored) {
    runtime.input().gesture(rt::GesturePhase::Begin, 1, centre);
    for (double s : {1.0, 2.5, 2.5}) {
        runtime.input().gesture(rt::GesturePhase::Update, s, centre);
        frames();
    }
    runtime.input().gesture(rt::GesturePhase::End, 1, centre);
    frames(2);
    EXPECT_DOUBLE_EQ(field->scaleY, 2.475);
    runtime.pressAt({100, 100}, 7);
    EXPECT_FALSE(gestureHeld());
    frames();
    EXPECT_EQ(field->scaleY, 2.2);
    frames(10);
    expectInView();

    // The release of the ignored touch still ends the gesture held meanwhile, as any release does.
    const rt::Point rest = pos();
    runtime.pressAt({300, 300}, 1);
    runtime.releaseAt({100, 100}, 7);
    EXPECT_FALSE(gestureHeld());
    runtime.moveTo({280, 300}, 1);
    frames(12);
    EXPECT_EQ(pos(), rest);
}

}  // namespace
