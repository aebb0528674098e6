/*
 * Checks how the level gauge animates experience gains and how its level-ups keep pace with those
 * of the game state. A gain goes to the game state first and then to the bar, whose fill takes one
 * second of advanced time. The level text and the scene's level-up call wait until the gauge is
 * full, so the tests look both during a fill and after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/records/object_factory.h"
#include "header_fixture.h"

namespace zelko::testing {
namespace {

// The fixture's experience table: 50 at level 1, 100 at levels 2 and 3, 50 x level elsewhere.
class LevelGauge : public HeaderTest {
protected:
    LevelMC& gauge() { return bar->levelMC(); }
    // The share of the full width, from 0 to 1. It divides by fullWidth(), which the set-up test
    // therefore asserts to be above zero.
    double fill() { return gauge().gaugeWidth() / gauge().fullWidth(); }
    int levelups() { return static_cast<int>(std::count(host->calls.begin(), host->calls.end(), "call_Levelup")); }
    void ms(double n) { runtime.advanceMs(n); }
    // The scene's way: the game state first, then the bar.
    void gain(int32_t value) {
        // The order matters: the game state must already hold the new level and experience when
        // the bar is told.
        state().addExp(value);
        bar->addExp(value);
    }
    // The gauge's share for the game state's level and experience.
    double stateFill() {
        const int32_t need = ObjectFactory::getExpMasta()->getMustExp(state().myLv());
        return std::min(1.0, static_cast<double>(state().exp_pool()) / need);
    }
};

TEST_F(LevelGauge, SetUpShowsTheSavedLevelAndExperience) {
    SAVEDATA& s = loaded();
    s.setMyLv(2);
    s.addExp(40);
    open();
    ASSERT_GT(gauge().fullWidth(), 0);
    EXPECT_EQ(text("levelMC.lv_txt"), "Lv.2");
    // Level 2 needs 100, so 40 fills 0.4.
    EXPECT_DOUBLE_EQ(fill(), 0.4);
    EXPECT_FALSE(gauge().animating());
}

TEST_F(LevelGauge, AGainFillsTheGaugeOverOneSecondFromWhereItStands) {
    open();
    gain(25);
    EXPECT_DOUBLE_EQ(fill(), 0);
    ms(500);
    const double midway = fill();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 0.5);
    // Both gains make 35 of the 50 needed, hence 0.7 at the end. The second one starts a new full
    // second from the current width, without a jump.
    gain(10);  // while it moves: from the current width on
    EXPECT_DOUBLE_EQ(fill(), midway);
    ms(1000);
    EXPECT_DOUBLE_EQ(fill(), 0.7);
    EXPECT_FALSE(gauge().animating());
    EXPECT_EQ(levelups(), 0);
}

TEST_F(LevelGauge, ReachingTheNeedExactlyLevelsUpWithTheGaugeEmpty) {
    open();
    gain(50);
    ms(500);
    EXPECT_EQ(text("levelMC.lv_txt"), "Lv.1");  // shown once the gauge is full
    EXPECT_EQ(levelups(), 0);
    // Takes the total to 1020 ms, just past the one-second fill.
    ms(520);
    EXPECT_EQ(text("levelMC.lv_txt"), "Lv.2");
    EXPECT_EQ(levelups(), 1);
    EXPECT_DOUBLE_EQ(fill(), 0);
    ms(1100);
    EXPECT_DOUBLE_EQ(fill(), 0);
    EXPECT_EQ(state().myLv(), 2);
}

TEST_F(LevelGauge, TheSurplusOfALargerGainIsDropped) {
    open();
    // Level 1 needs 50. The other 20 are lost; carried over, they would show as 0.2 of level 2.
    gain(70);
    ms(3000);
    EXPECT_EQ(text("levelMC.lv_txt"), "Lv.2");
    EXPECT_DOUBLE_EQ(fill(), 0);
    EXPECT_EQ(state().exp_pool(), 0);
    EXPECT_EQ(levelups(), 1);
}

TEST_F(LevelGauge, FromLevel98ItShowsLevel99AndStaysEmpty) {
    loaded().setMyLv(98);
    open();
    // Exactly what level 98 needs: 98 x 50.
    gain(4900);
    ms(1100);
    EXPECT_EQ(text("levelMC.lv_txt"), "Lv.99");
    EXPECT_EQ(levelups(), 1);
    EXPECT_DOUBLE_EQ(fill(), 0);
    gain(100000);
    EXPECT_FALSE(gauge().animating());
    ms(3000);
    EXPECT_DOUBLE_EQ(fill(), 0);
    EXPECT_EQ(text("levelMC.lv_txt"), "Lv.99");
    EXPECT_EQ(levelups(), 1);
}

// Gains that come while the gauge still moves: it ends where the game state stands, with one
// level-up shown for each of the game state's.
TEST_F(LevelGauge, GainsDuringAFillLevelUpOncePerLevelOfTheGameState) {
    struct Gain {
        double afterMs;
        int32_t value;
    };
    struct Case {
        const char* name;
        std::vector<Gain> gains;
        int32_t level;
    };
    // Times count from the previous gain. In the second row 30 of 100 remain at level 2, so the
    // gauge ends at 0.3; in the fourth the sum of 60 passes 50 and the surplus 10 is dropped.
    const Case cases[] = {
        {"two small gains", {{0, 10}, {100, 10}}, 1},
        {"a level-up, then a gain into the next level", {{0, 50}, {200, 30}}, 2},
        {"a level-up, then another one", {{0, 50}, {200, 100}}, 3},
        {"three gains that fill the first level at the third", {{0, 20}, {300, 20}, {300, 20}}, 2},
        {"three level-ups in a row", {{0, 50}, {100, 100}, {100, 100}}, 4},
        {"a level-up at the very end of a fill", {{0, 30}, {999, 20}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Called explicitly because open() would go on with a save that already exists.
        loaded();
        open();
        for (const Gain& g : c.gains) {
            ms(g.afterMs);
            gain(g.value);
        }
        ms(5000);
        ASSERT_EQ(state().myLv(), c.level);
        EXPECT_EQ(text("levelMC.lv_txt"), "Lv." + std::to_string(c.level));
        EXPECT_EQ(levelups(), c.level - 1);
        EXPECT_NEAR(fill(), stateFill(), 1e-9);
        EXPECT_FALSE(gauge().animating());
        // The bar was built on the current host, which the next open() replaces before making a
        // new bar, so it has to leave the stage first.
        bar->_remove();
        bar->removeFromParent();
        bar.reset();
    }
}

}  // namespace
}  // namespace zelko::testing
