/*
 * Follows the field's coins from the minute count that brings them out to the touch that collects
 * them. Minutes reach the field through the clock or by direct calls, and each sixteenth puts an
 * inactive coin from the pool on an open cell while fewer than ten are out. A collected coin or
 * nightfall makes coins inactive, and their pool entries can be used again. Tests must let a coin
 * come out before using coin(i), since its pool entry is null until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/container/coin_mc.h"
#include "field/grid/field_sheet.h"
#include "field/unique/bath.h"
#include "field_fixture.h"
#include "scene/clock/my_game_event.h"

namespace zelko::testing {
namespace {

class FieldCoinTest : public FieldTest {
protected:
    // Calls the field directly and leaves out the clock, whose path to the field is covered by the
    // first test.
    void minutes(int n) {
        for (int i = 0; i < n; ++i) field->minute_loop();
    }
    int coinsOut() const {
        int out = 0;
        // Entries not used yet are null, so the pointer is tested before the coin is asked.
        for (const auto& coin : field->coinPool()) out += coin && coin->isActive();
        return out;
    }
    CoinMC& coin(size_t i) const { return *field->coinPool()[i]; }
    // Moves the field so that the coin stands at the stage's centre.
    rt::Point onStage(const CoinMC& c) {
        // A coin at (75, 105) puts the field at (245, 375), and the two add up to (320, 480).
        field->x = 320 - c.x;
        field->y = 480 - c.y;
        return {320, 480};
    }
};

TEST_F(FieldCoinTest, ACoinComesEverySixteenthMinuteOfTheClock) {
    build();
    for (int i = 0; i < 15; ++i) {
        MyGameEvent minute(MyGameEvent::MINUTE);
        keeper->dispatch(minute);
    }
    EXPECT_EQ(coinsOut(), 0);
    MyGameEvent minute(MyGameEvent::MINUTE);
    // The sixteenth minute: the fifteen before it brought nothing.
    keeper->dispatch(minute);
    EXPECT_EQ(coinsOut(), 1);
    EXPECT_TRUE(coin(0).visible);
    minutes(15);
    EXPECT_EQ(coinsOut(), 1);
    minutes(1);
    EXPECT_EQ(coinsOut(), 2);
    // Coins are made when first needed, so after two of them the third entry is still empty.
    EXPECT_EQ(field->coinPool()[2], nullptr);
}

// The count runs on through the night: a day ending at 10 brings the next coin at minute 6.
TEST_F(FieldCoinTest, TheCountCarriesAcrossTheNight) {
    build();
    minutes(10);
    field->updateDayOrNight(true);
    field->updateDayOrNight(false);
    // Neither nightfall nor morning resets the count: 10 and 5 make 15, and one more minute brings
    // the coin.
    EXPECT_EQ(field->minuteCount(), 10);
    minutes(5);
    EXPECT_EQ(coinsOut(), 0);
    minutes(1);
    EXPECT_EQ(coinsOut(), 1);
}

TEST_F(FieldCoinTest, CoinsStandOnOpenCellsOfTheCoinRange) {
    // A bath blocks part of section 1.
    presets[1] = [](FixtureSection& s, FieldContainer& f, SAVEDATA&) { f.handles.bathMC = s.place(std::make_shared<Bath>(), 0, 0); };
    build();
    minutes(16);
    // The spot is random, so one coin is placed 300 times to cover many cells.
    for (int i = 0; i < 300; ++i) {
        field->RandomPutCoin(coin(0));
        // Cells are 30 wide and coins stand at their centre: x = 75 gives column 2, and 2 * 30 +
        // 15 is 75 again.
        const int cx = static_cast<int>(coin(0).x) / 30, cy = static_cast<int>(coin(0).y) / 30;
        ASSERT_EQ(coin(0).x, cx * 30 + 15);
        ASSERT_EQ(coin(0).y, cy * 30 + 15);
        ASSERT_GE(cx, 2);
        ASSERT_LE(cx, 82);
        ASSERT_GE(cy, 2);
        ASSERT_LE(cy, 62);
        // The sheet takes the row first and the column second; status 0 is an open cell.
        ASSERT_EQ(sheet().getCellStatus(cy, cx), 0) << cx << "," << cy;
    }
}

TEST_F(FieldCoinTest, TenCoinsAtMostThenACollectedOneComesBack) {
    build();
    minutes(16 * 10);
    EXPECT_EQ(coinsOut(), 10);
    minutes(16);
    EXPECT_EQ(coinsOut(), 10);

    const rt::Point at = onStage(coin(3));
    runtime.pressAt(at);
    runtime.releaseAt(at);
    EXPECT_EQ(coinsOut(), 9);
    EXPECT_FALSE(coin(3).visible);
    // With the other nine still out, the next coin has to come from the entry just freed.
    minutes(16);
    EXPECT_EQ(coinsOut(), 10);
    EXPECT_TRUE(coin(3).isActive());
}

// A touch that lands on the coin or slides onto it pays its value once.
TEST_F(FieldCoinTest, ACollectedCoinPaysOnce) {
    build();
    minutes(16);
    const double value = save->getCoinValue();
    for (bool slide : {false, true}) {
        // The first pass has used up the coin, so another 16 minutes bring the same entry out
        // again.
        if (slide) minutes(16);
        log.clear();
        // Cleared so that the sum at the end is exactly one coin's value.
        host.money = 0;
        CoinMC& c = coin(0);
        ASSERT_TRUE(c.isActive());
        const rt::Point at = onStage(c);
        if (slide) {
            // The press starts 200 to the left of the coin, so it is the move that reaches it.
            runtime.pressAt({at.x - 200, at.y});
            runtime.moveTo(at);
        } else {
            runtime.pressAt(at);
        }
        // A further move while still on the coin must not pay again.
        runtime.moveTo({at.x + 1, at.y});
        runtime.releaseAt({at.x + 1, at.y});
        EXPECT_EQ(log.count("scene.coinSE"), 1) << slide;
        EXPECT_LT(log.indexOf("scene.coinSE"), log.indexOf("scene.addMoney")) << slide;
        EXPECT_LT(log.indexOf("scene.addMoney"), log.indexOf("scene.reloadFooter")) << slide;
        // Touching the spot again reaches what lies under the coin, not the coin.
        runtime.pressAt(at);
        runtime.releaseAt(at);
        EXPECT_EQ(log.count("scene.addMoney"), 1) << slide;
        EXPECT_EQ(host.money, value) << slide;
        EXPECT_TRUE(host.coinIncome);
        EXPECT_FALSE(c.isActive());
        EXPECT_FALSE(c.visible);
    }
}

TEST_F(FieldCoinTest, NightTakesEveryCoinIn) {
    build();
    minutes(16 * 3);
    field->updateDayOrNight(true);
    EXPECT_EQ(coinsOut(), 0);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(coin(i).visible);

    // A hidden coin under the finger pays nothing.
    log.clear();
    // Made visible by hand to show that payment depends on the coin being active, not on its being
    // seen.
    coin(0).visible = true;
    const rt::Point at = onStage(coin(0));
    runtime.pressAt(at);
    runtime.releaseAt(at);
    EXPECT_FALSE(log.has("scene.addMoney"));
}

TEST_F(FieldCoinTest, TeardownTakesTheCoinsOffTheLayerAndEmptiesThePool) {
    build();
    minutes(32);
    ASSERT_EQ(coinsOut(), 2);
    // A weak pointer does not keep the coin alive, so its expiry shows that the pool and the layer
    // both let go.
    std::weak_ptr<CoinMC> first = field->coinPool()[0];
    field->_remove();
    EXPECT_EQ(field->coinContainer().numChildren(), 0);
    for (const auto& c : field->coinPool()) EXPECT_EQ(c, nullptr);
    EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace zelko::testing
