#include "ui/hud/ticker/nichijo_ticker.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/clip.h"
#include "platform/runtime/headless_runtime.h"

namespace zelko::testing {
namespace {

class TickerTest : public ::testing::Test {
protected:
    rt::HeadlessRuntime runtime;
    std::shared_ptr<NichijoTicker> ticker = std::make_shared<NichijoTicker>();

    void SetUp() override { runtime.stage().addChild(ticker); }

    int frame() const { return ticker->art().currentFrame(); }
    // One frame; true when it entered the loop part from its start.
    bool step() {
        runtime.stepFrames(1);
        return frame() == ticker->loopFrame();
    }
    // Frames until the ticker hides; the passes of the loop part made meanwhile.
    int passesUntilHidden(int limit = 2000) {
        int passes = 0;
        for (int i = 0; i < limit && ticker->visible; ++i) passes += step();
        EXPECT_FALSE(ticker->visible) << "still showing after " << limit << " frames";
        return passes;
    }
    // Steps until the playhead stands on `at`.
    void until(int at) {
        for (int i = 0; i < 100 && frame() != at; ++i) runtime.stepFrames(1);
        ASSERT_EQ(frame(), at);
    }
    void notice(const std::string& text, int32_t frames) {
        ticker->setTime(frames);
        ticker->setNaiyou(text);
        ticker->_start();
    }
};

TEST_F(TickerTest, ItIsBuiltHiddenAndStoppedOnTheFixedFrames) {
    EXPECT_FALSE(ticker->visible);
    EXPECT_FALSE(ticker->art().isPlaying());
    ASSERT_GE(ticker->art().labels().size(), 3u);
    EXPECT_EQ(ticker->art().labels()[0].name, "startFrame");
    // The loop part runs 13 frames and ends on frame 28; the end part ends on frame 38.
    EXPECT_EQ(NichijoTicker::kLoopCheckFrame - ticker->loopFrame() + 1, NichijoTicker::ONE_LOOP_FRAME);
    EXPECT_EQ(ticker->endFrame(), NichijoTicker::kLoopCheckFrame + 1);
    EXPECT_EQ(ticker->art().totalFrames(), NichijoTicker::kFinishFrame);
    runtime.stepFrames(60);
    EXPECT_FALSE(ticker->visible);
}

// A notice of F frames plays the loop part 1 + ceil(F / 13) times.
TEST_F(TickerTest, ATimedNoticeRepeatsItsLoopByItsLength) {
    struct Case {
        int32_t frames;
        int passes;
    };
    for (Case c : {Case{1, 2}, Case{13, 2}, Case{14, 3}, Case{20, 3}, Case{26, 3}, Case{27, 4}, Case{30, 4}, Case{40, 5}}) {
        notice("notice", c.frames);
        EXPECT_TRUE(ticker->visible);
        EXPECT_EQ(frame(), 1);
        EXPECT_EQ(passesUntilHidden(), c.passes) << c.frames << " frames";
        EXPECT_FALSE(ticker->started());
        EXPECT_FALSE(ticker->art().isPlaying());
        EXPECT_EQ(frame(), NichijoTicker::kFinishFrame);
    }
}

TEST_F(TickerTest, TheTextIsWrittenAtOnceAlsoWhileShowing) {
    notice("要望を聞き入れました", 30);
    EXPECT_EQ(runtime.text("nichijouMC.art.naiyouMC.naiyou_txt"), "要望を聞き入れました");
    until(20);
    ticker->setNaiyou("運営準備中のみ操作できます");
    EXPECT_EQ(runtime.text("nichijouMC.art.naiyouMC.naiyou_txt"), "運営準備中のみ操作できます");
    EXPECT_EQ(frame(), 20);
}

TEST_F(TickerTest, AStandingNoticeLoopsUntilClosedAndThenGoesOut) {
    notice("standing", 0);
    for (int i = 0; i < 500; ++i) runtime.stepFrames(1);
    EXPECT_TRUE(ticker->visible);
    until(20);
    ticker->_end();  // in the loop part: out at once
    EXPECT_EQ(frame(), ticker->endFrame());
    EXPECT_EQ(passesUntilHidden(), 0);
    EXPECT_EQ(frame(), NichijoTicker::kFinishFrame);
}

TEST_F(TickerTest, ClosingDuringTheStartPartFinishesItAndOneLoopPassFirst) {
    notice("standing", 0);
    runtime.stepFrames(5);
    ticker->_end();
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(passesUntilHidden(), 1);
}

TEST_F(TickerTest, ClosingInTheEndPartOrWhileHiddenChangesNothing) {
    ticker->_end();  // nothing showing
    EXPECT_FALSE(ticker->visible);
    runtime.stepFrames(40);
    EXPECT_FALSE(ticker->visible);
    // The next notice plays normally: the end reserved meanwhile is cleared by the start.
    notice("next", 20);
    EXPECT_EQ(passesUntilHidden(), 3);
    ticker->_end();  // hidden after a notice
    EXPECT_FALSE(ticker->visible);
    EXPECT_EQ(frame(), NichijoTicker::kFinishFrame);

    notice("timed", 20);
    until(ticker->loopFrame());
    ticker->_end();
    until(33);
    ticker->_end();  // in the end part
    EXPECT_EQ(frame(), 33);
    EXPECT_EQ(passesUntilHidden(), 0);
}

TEST_F(TickerTest, ANewNoticeRestartsFromTheStart) {
    notice("first", 40);
    until(22);
    notice("second", 13);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(ticker->art().isPlaying());
    EXPECT_EQ(runtime.text("nichijouMC.art.naiyouMC.naiyou_txt"), "second");
    EXPECT_EQ(passesUntilHidden(), 2);
}

TEST_F(TickerTest, AStandingLengthAfterATimedNoticeKeepsTheCountersAndStands) {
    notice("timed", 30);
    until(ticker->loopFrame());
    runtime.stepFrames(13);  // one loop check made
    ASSERT_EQ(ticker->loopCount(), 1);
    ASSERT_EQ(ticker->loopMax(), 3);
    ticker->setTime(0);
    EXPECT_EQ(ticker->loopCount(), 1);
    EXPECT_EQ(ticker->loopMax(), 3);
    for (int i = 0; i < 300; ++i) runtime.stepFrames(1);
    EXPECT_TRUE(ticker->visible);
    EXPECT_EQ(ticker->loopCount(), 1);
    ticker->_end();
    EXPECT_EQ(passesUntilHidden(), 0);
}

}  // namespace
}  // namespace zelko::testing
