#include "app/ui/my_scroll.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/ui/depth_manager.h"
#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/runtime/input.h"

namespace {

using zelko::MyScroll;

std::shared_ptr<rt::Shape> box(double w, double h) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics.beginFill(0xFFFFFF);
    s->graphics.drawRect(0, 0, w, h);
    s->graphics.endFill();
    return s;
}

// Ten rows of 50 points (content bounds 0..500, so y runs from -500 to 0) in a 200-point window.
struct ScrollTest : ::testing::Test {
    std::shared_ptr<rt::Container> window = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Container> content = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Shape> mask = box(200, 200);
    std::unique_ptr<MyScroll> scroll;

    void SetUp() override {
        for (int i = 0; i < 10; ++i) {
            auto row = box(200, 50);
            row->y = 50.0 * i;
            content->addChild(row);
        }
        window->addChild(content);
        window->addChild(mask);
    }
    void build(bool masked = true) {
        if (masked) content->setMask(mask);
        scroll = std::make_unique<MyScroll>(content);
        scroll->run();
    }
    void send(const char* type, double y) {
        rt::TouchEvent e(type, true, 0, {10, y});
        content->dispatch(e);
    }
    // A press at `from`, then moves to each point, then a release.
    void drag(double from, std::initializer_list<double> to) {
        send(rt::kPress, from);
        for (double y : to) send(rt::kMove, y);
        send(rt::kRelease, *(to.end() - 1));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scroll->play_loop();
    }
    double y() const { return content->y; }
};

TEST_F(ScrollTest, RangeAndWindowComeFromTheBoundsAtConstruction) {
    build();
    EXPECT_EQ(scroll->MIN_Y, -500);
    EXPECT_EQ(scroll->MAX_Y, 0);
    EXPECT_EQ(scroll->DISTANCE, 500);
    EXPECT_EQ(*scroll->VIEW_AREA_MIN_Y, 0);
    EXPECT_EQ(*scroll->VIEW_AREA_MAX_Y, 200);
    scroll->OrderDepth(1);
    EXPECT_EQ(y(), 0);
    scroll->OrderDepth(0);
    EXPECT_EQ(y(), -500);
}

TEST_F(ScrollTest, ADragStartsBeyondTenWholePointsAndCarriesTheWholeDistance) {
    build();
    send(rt::kPress, 100);
    send(rt::kMove, 110.9);
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(scroll->mouseDownFlg, 1);
    send(rt::kMove, 111);
    EXPECT_EQ(scroll->mouseDownFlg, 3);
    EXPECT_EQ(y(), 11);
    send(rt::kMove, 100);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollTest, OvershootAfterAFirmLastStepSnapsBackOnTheFifteenthFrame) {
    build();
    drag(100, {135, 140});  // y 40 beyond MAX_Y, last step 5
    ASSERT_EQ(y(), 40);
    frames(1);
    EXPECT_NEAR(y(), 40 - 4.6, 1e-9);
    frames(13);
    EXPECT_GT(y(), 0);  // 14 frames: not there yet
    frames(1);
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(scroll->zeroFlg, 0);
    EXPECT_EQ(scroll->loopMovementY, 0);
}

TEST_F(ScrollTest, SmallOvershootsStayOrCreepBackShort) {
    build();
    content->y = -501.5;  // 1.5 beyond MIN_Y, no drag
    frames(5);
    EXPECT_EQ(y(), -501.5);

    content->y = 0;
    drag(100, {139.5, 140});  // 40 beyond MAX_Y with a last step of 0.5
    ASSERT_EQ(y(), 40);
    frames(300);
    EXPECT_NEAR(y(), 1.67, 0.03);  // each frame moves 0.115 of the rest until a step is under 0.2
    double rest = y();
    frames(10);
    EXPECT_EQ(y(), rest);
}

TEST_F(ScrollTest, AFlingLosesEightPercentAFrameAndStopsUnderAFifth) {
    build();
    content->y = -200;
    drag(300, {280});  // last step 20 upward
    ASSERT_EQ(y(), -220);
    frames(1);
    EXPECT_NEAR(y(), -238.4, 1e-9);
    frames(1);
    EXPECT_NEAR(y(), -238.4 - 16.928, 1e-9);
    frames(200);
    EXPECT_EQ(scroll->loopMovementY, 0);
    // The whole fling: 20 * 0.92^k summed while the step is at least 0.2.
    double expect = -220, step = 20;
    while ((step *= 0.92) >= 0.2) expect -= step;
    EXPECT_NEAR(y(), expect, 1e-9);
    send(rt::kPress, 10);  // a press stops any motion at once
    EXPECT_EQ(scroll->loopMovementY, 0);
}

TEST_F(ScrollTest, RowsOutsideTheWindowByMoreThanARowAreHidden) {
    build();
    content->y = -10;  // rows at -10, 40, ... 440
    frames(1);
    auto shown = [&](int i) { return content->getChildAt(i)->visible; };
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(5));   // at 240: less than a row below the bottom
    EXPECT_FALSE(shown(6));  // at 290
    content->y = -61;
    frames(1);
    EXPECT_FALSE(shown(0));  // at -61, ends at -11
    EXPECT_TRUE(shown(1));
}

TEST_F(ScrollTest, AMaskSetAfterConstructionNeverHidesRows) {
    build(false);
    content->setMask(mask);
    content->y = -300;
    frames(1);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(content->getChildAt(i)->visible) << i;
}

TEST_F(ScrollTest, StoppedItFollowsADragOnly) {
    build();
    scroll->stop();
    content->y = -200;
    drag(300, {280});
    EXPECT_EQ(y(), -220);
    frames(5);
    EXPECT_EQ(y(), -220);
    scroll->run();
    frames(1);
    EXPECT_NEAR(y(), -238.4, 1e-9);
}

TEST_F(ScrollTest, AfterRemovalInputReachesItNoMore) {
    build();
    scroll->_remove();
    drag(100, {150});
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(scroll->TargetContainer, nullptr);
    frames(1);
}

TEST_F(ScrollTest, InputComesFromTheHandleWhenGiven) {
    auto handle = box(200, 200);
    auto handleClip = std::make_shared<rt::Container>();
    handleClip->addChild(handle);
    scroll = std::make_unique<MyScroll>(content, handleClip);
    send(rt::kPress, 100);
    send(rt::kMove, 150);
    EXPECT_EQ(y(), 0);
    rt::TouchEvent press(rt::kPress, true, 0, {10, 100}), move(rt::kMove, true, 0, {10, 150});
    handleClip->dispatch(press);
    handleClip->dispatch(move);
    EXPECT_EQ(y(), 50);
}

// A scroller with a 200-point track at x 300 and a thumb of the given height; returns the thumb.
struct BarTest : ScrollTest {
    std::shared_ptr<rt::Shape> track = box(10, 200);
    std::shared_ptr<rt::Shape> withBar(double thumbHeight) {
        auto thumb = box(10, thumbHeight);
        track->x = thumb->x = 300;
        window->addChild(track);
        window->addChild(thumb);
        content->setMask(mask);
        scroll = std::make_unique<MyScroll>(content, nullptr, track, thumb);
        scroll->run();
        return thumb;
    }
    void moveOverTrack(double y) {
        rt::TouchEvent over(rt::kMove, true, 0, {305, y});
        track->dispatch(over);
    }
};

TEST_F(BarTest, TheBarFollowsTheContentAndSetsItWhenDragged) {
    auto thumb = withBar(40);
    auto& bar = *scroll->depthManager;
    EXPECT_EQ(bar.bar_pos_hosei, 20);
    EXPECT_EQ(bar.MIN_Y, 20);
    EXPECT_EQ(bar.MAX_Y, 180);
    EXPECT_FALSE(thumb->mouseEnabled);

    content->y = -500;  // fraction 0, which the bar already remembers: it stays
    frames(1);
    EXPECT_EQ(thumb->y, 0);
    content->y = -250;  // fraction 0.5: 180 - 80
    frames(1);
    EXPECT_EQ(thumb->y, 100);
    content->y = -500;
    frames(1);
    EXPECT_EQ(thumb->y, 160);  // 180, clamped to MAX_Y - the centre offset

    moveOverTrack(60);
    EXPECT_EQ(thumb->y, 60);
    EXPECT_DOUBLE_EQ(y(), -500 + 500 * ((180 - 60 + 20) / 160.0));
}

// A thumb as tall as its track leaves the bar no travel (0 / 0): dragging over it must leave the
// content where it is rather than at NaN.
TEST_F(BarTest, ABarWithoutTravelDoesNotMoveTheContent) {
    withBar(200);
    ASSERT_EQ(scroll->depthManager->DISTANCE, 0);
    content->y = -100;
    moveOverTrack(60);
    EXPECT_EQ(y(), -100);
}

// A thumb taller than its track has a range turned round (MIN_Y above MAX_Y): it rests at the top
// of the track, and neither dragging over the track nor the content's motion moves it or flings
// the content out of its range.
TEST_F(BarTest, AThumbTallerThanItsTrackRestsAtItsTop) {
    auto thumb = withBar(250);
    ASSERT_LT(scroll->depthManager->DISTANCE, 0);
    content->y = -100;
    moveOverTrack(60);
    EXPECT_EQ(y(), -100);
    EXPECT_EQ(thumb->y, 0);
    content->y = -400;
    frames(1);
    EXPECT_EQ(thumb->y, 0);
}

}  // namespace
