/*
 * Pins down the results of the static helpers in MyUtil, from random integers and shuffling to
 * text formatting, clip positions and quarter turns of grids. Cases that depend on chance or on
 * the device language use a fixture with a headless runtime, which the helpers read without being
 * handed it. There script() swaps in a fixed list of draws, so that a test can name the exact
 * result. The text and geometry cases need no runtime and are plain tests.
 */
#include "app/util/my_util.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/util/utility.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/runtime/headless_runtime.h"

namespace {

using zelko::MyUtil;

// Hands out the given values in turn, then repeats the last.
class ScriptedRandom : public rt::Random {
public:
    // Needs at least one value: next() indexes with size() - 1, which wraps round to a huge number
    // for an empty list.
    explicit ScriptedRandom(std::vector<double> v) : values_(std::move(v)) {}
    double next() override { return values_[std::min(i_++, values_.size() - 1)]; }

private:
    std::vector<double> values_;
    size_t i_ = 0;
};

struct UtilTest : ::testing::Test {
    rt::HeadlessRuntime runtime;
    // Starts a new list from its first value, dropping whatever was left of the one before.
    void script(std::vector<double> v) { runtime.setRandom(std::make_unique<ScriptedRandom>(std::move(v))); }
};

TEST_F(UtilTest, RandomIntegersCoverBothBounds) {
    // Equal to 1 - 2^-53. Paired with a draw of 0 it tests both ends: 0 must give lo and this must
    // give hi, without rounding up to hi + 1. In between, 0.5 over the 100 values of 1..100 lands
    // 50 above lo, at 51. The empty range 1..0 answers lo for both draws.
    const double top = 1 - 1.0 / 9007199254740992.0;  // the largest draw below 1
    struct Case {
        int32_t lo, hi;
        double r;
        int32_t want;
    } cases[] = {
        {1, 100, 0, 1}, {1, 100, top, 100}, {1, 100, 0.5, 51}, {3, 3, 0, 3},     {3, 3, top, 3},
        {1, 0, 0, 1},   {1, 0, top, 1},     {-5, 5, 0, -5},    {-5, 5, top, 5}, {1, 99999, top, 99999},
    };
    for (const auto& c : cases) {
        script({c.r});
        EXPECT_EQ(MyUtil::xGetRandom(c.lo, c.hi), c.want) << c.lo << ".." << c.hi << " r=" << c.r;
    }
}

TEST_F(UtilTest, RandomIntegersAreUniformOnTheSeededSource) {
    std::map<int32_t, int> seen;
    // No script is set here, so the draws come from the runtime's own source.
    for (int i = 0; i < 100000; ++i) ++seen[MyUtil::xGetRandom(1, 100)];
    ASSERT_EQ(seen.size(), 100u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 100);
    // Each count has a standard deviation of about 31 (the root of 1000 × 0.99), so 150 leaves
    // room for more than four of them.
    for (auto& [v, n] : seen) EXPECT_NEAR(n, 1000, 150) << v;
}

TEST_F(UtilTest, ShuffleTakesFromTheCopyByDrawAndLeavesTheArgument) {
    const std::vector<std::string> list{"a", "b", "c", "d"};
    script({0.99, 0, 0.5, 0});  // takes d, then a, then c (of b c), then b
    // The draw is scaled by what is left: 0.99 × 4 gives index 3, and later 0.5 × 2 gives index 1
    // of b, c.
    EXPECT_EQ(MyUtil::shuffle(list), (std::vector<std::string>{"d", "a", "c", "b"}));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(MyUtil::shuffle(std::vector<int>{}).empty());
}

TEST(MyUtilText, DigitGroups) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {999999, "999,999"}, {10000, "10,000"}, {-1000, "-1,000"},  {999, "999"},
        {0, "0"},            {1000000, "1,000,000"}, {999999999999, "999,999,999,999"},
        {1234.5678, "1,234.5,678"},  // digits after the point group the same way
    };
    // The sign does not count as a digit, so -1000 gets one comma and none directly after the
    // minus.
    for (const auto& c : cases) EXPECT_EQ(MyUtil::split3degitNumber(c.v), c.text) << c.text;
}

TEST(MyUtilText, TrimTakesSpacesAndLineBreaksOnly) {
    EXPECT_EQ(MyUtil::trim(" \r\n ok then \n"), "ok then");
    EXPECT_EQ(MyUtil::trim(" \n\r  "), "");
    EXPECT_EQ(MyUtil::trim("\tkeep\t"), "\tkeep\t");
    EXPECT_EQ(MyUtil::trim(""), "");
}

TEST(MyUtilText, ColourMarkup) {
    EXPECT_EQ(zelko::Utility::getColorHtmlText("1,000", "#FF0000"), "<font color='#FF0000'>1,000</font>");
}

TEST_F(UtilTest, JapaneseOnlyForExactlyJa) {
    // The first pair is spelled out because it fixes the element type for the bare braces after
    // it.
    for (auto [code, want] : {std::pair{"ja", true}, {"ja-JP", false}, {"ja_JP", false}, {"en", false}, {"", false}}) {
        runtime.device().language = code;
        EXPECT_EQ(MyUtil::checkJP(), want) << code;
    }
}

TEST_F(UtilTest, StagePositionAddsClipAncestorsOnly) {
    auto outer = std::make_shared<rt::Container>();  // not a clip: ends the walk
    auto a = std::make_shared<rt::Clip>();
    auto b = std::make_shared<rt::Clip>();
    outer->x = 1000;
    a->x = 10, a->y = 20, a->scaleX = 3;  // scale is not applied
    b->x = 1, b->y = 2;
    outer->addChild(a);
    a->addChild(b);
    // The clip's own offset counts too: 1 + 10 and 2 + 20. With the scale applied x would be 13.
    EXPECT_EQ(MyUtil::localToStage(*b), (rt::Point{11, 22}));
}

TEST(MyUtilGeometry, Distances) {
    EXPECT_DOUBLE_EQ(MyUtil::_absXY({0, 0}, {3, -4}), 5);
    // The difference of 10.9 loses its fraction. The next case shows that the operands are not cut
    // towards zero first, which would give 4.
    EXPECT_EQ(MyUtil::_abs2pt(3, 13.9), 10);
    EXPECT_EQ(MyUtil::_abs2pt(-2.5, 2.5), 5);
}

TEST(MyUtilGeometry, QuarterTurns) {
    using G = MyUtil::Grid;
    const G square{{1, 2}, {3, 4}};
    // The first row of the result is the first column read from the bottom up; the reverse turn
    // starts with the last column read downwards.
    EXPECT_EQ(MyUtil::around2dArray(square), (G{{3, 1}, {4, 2}}));
    EXPECT_EQ(MyUtil::around2dArrayReverse(square), (G{{2, 4}, {1, 3}}));
    EXPECT_EQ(MyUtil::around2dArray(G{{1, 2, 3}}), (G{{1}, {2}, {3}}));
    EXPECT_EQ(MyUtil::around2dArrayReverse(G{{1, 2, 3}}), (G{{3}, {2}, {1}}));
    const G wide{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(MyUtil::around2dArray(wide), (G{{4, 1}, {5, 2}, {6, 3}}));
    G turned = wide;
    for (int i = 0; i < 4; ++i) turned = MyUtil::around2dArray(turned);
    EXPECT_EQ(turned, wide);
    EXPECT_EQ(MyUtil::around2dArrayReverse(MyUtil::around2dArray(wide)), wide);
    EXPECT_TRUE(MyUtil::around2dArray(G{}).empty());
    // A ragged grid would be read past its short row's end.
    EXPECT_THROW(MyUtil::around2dArray(G{{1, 2}, {3}}), rt::GameError);
    // The first row is the short one here and the long one above, so both kinds of unevenness must
    // be caught.
    EXPECT_THROW(MyUtil::around2dArrayReverse(G{{1}, {2, 3}}), rt::GameError);
}

}  // namespace
