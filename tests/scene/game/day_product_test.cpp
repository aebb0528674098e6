/*
 * Checks the arithmetic of a day's production and of the experience at its end. calc() sets the
 * product, the ratio and the amount per minute; reset() takes the money held, accrue() then pays
 * minute by minute, and topUp() gives what the sum paid still lacks. The calls belong in that
 * order, and dayEndExp() uses the ratio that calc() left.
 */
#include "scene/game/day_product.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zelko::testing {
namespace {

constexpr int32_t kDay = 570;

// Pays a whole day of minute steps from `money`; gives what they paid.
double payDay(DayProduct& d, double money) {
    d.reset(money);
    double paid = 0;
    for (int32_t m = 0; m < kDay; ++m) paid += d.accrue();
    return paid;
}

TEST(DayProduct, TheDayRunsFrom730To1700) {
    EXPECT_EQ(DayProduct::dayMinutes(7, 30, 17, 0), kDay);
    EXPECT_EQ(DayProduct::dayMinutes(7, 0, 17, 30), 630);
}

TEST(DayProduct, TheProductKeepsItsRoundingSteps) {
    struct Case {
        const char* what;
        double p, w, b;
        double base, bonus, product, ratio;
    };
    // The bonus is taken from the raw production, not from the base, at a percentage rounded down.
    // In the first row 1000 * 1.2 = 1200, 0.155 counts as 15 % and gives 150, and 1350 / 1200 =
    // 1.125. In floating point 0.29 * 100 falls just below 29, hence 28.
    const Case cases[] = {
        {"work and bonus", 1000, 1.2, 0.155, 1200, 150, 1350, 1.125},
        {"a bonus of 0.29 counts as 28 %", 1000, 1, 0.29, 1000, 280, 1280, 1.28},
        {"the night without work", 1000, 1, 0, 1000, 0, 1000, 1},
        {"a fractional base rounds down", 333, 1.5, 0.1, 499, 33, 532, 532.0 / 499},
    };
    for (const Case& c : cases) {
        DayProduct d;
        d.calc(c.p, c.w, c.b, kDay);
        EXPECT_EQ(d.base_product, c.base) << c.what;
        EXPECT_EQ(d.bonus_product, c.bonus) << c.what;
        EXPECT_EQ(d.nowProduct, c.product) << c.what;
        EXPECT_DOUBLE_EQ(d.productBairitsu, c.ratio) << c.what;
        EXPECT_EQ(d.pro_p_min, c.product / kDay) << c.what;
    }
}

TEST(DayProduct, TheMinuteStepsPayTheWholePartOfTheAccumulator) {
    for (double held : {0.0, 700.0, 10000.0}) {
        DayProduct d;
        d.calc(1000, 1.2, 0.155, kDay);
        EXPECT_EQ(payDay(d, held), 1350) << held;
        EXPECT_EQ(d.floorMoney, held + 1350) << held;
        EXPECT_EQ(d.topUp(1350), 0) << held;
    }
}

// How far the steps fall short depends on the money the accumulator starts from.
TEST(DayProduct, AProductOf47PaysIn46AndTheTopUpAddsTwo) {
    DayProduct d;
    d.calc(47, 1, 0, kDay);
    EXPECT_EQ(d.pro_p_min, 47.0 / kDay);
    EXPECT_EQ(d.nowProduct, 48);
    EXPECT_EQ(payDay(d, 1000), 46);
    // The shortfall is measured against nowProduct, which is 48 here and not the 47 put in: 48 -
    // 46 = 2.
    EXPECT_EQ(d.topUp(46), 2);
    EXPECT_EQ(d.added, 46);
}

TEST(DayProduct, ATopUpIsCutToAWholeNumberAndNeverNegative) {
    DayProduct d;
    d.calc(1000, 1.2, 0.155, kDay);
    EXPECT_EQ(d.topUp(0), 1350);       // a day skipped at once
    EXPECT_EQ(d.topUp(1349.5), 0);     // less than one whole short
    EXPECT_EQ(d.topUp(2000), 0);       // more than the product: nothing taken back
}

TEST(DayProduct, NoProductionLeavesTheRatioUndefined) {
    DayProduct d;
    d.calc(0, 1.2, 0.5, kDay);
    EXPECT_EQ(d.nowProduct, 0);
    // 0 / 0 gives NaN, which is unequal even to itself, so EXPECT_EQ could not test it.
    // dayEndExp() has to catch it, because converting NaN to an integer is undefined.
    EXPECT_TRUE(std::isnan(d.productBairitsu));
    EXPECT_EQ(payDay(d, 100), 0);
    EXPECT_EQ(dayEndExp(1000, 300, d.productBairitsu), 0);
}

TEST(DayEndExp, GuaranteePlusViolenceTimesTheRatioUpToTheLimit) {
    struct Case {
        int32_t must, violence;
        double ratio;
        int32_t exp;
    };
    // The guarantee (must / 50) and the violence (times 0.8) are each rounded up before the ratio
    // is applied, and the result is rounded up again. The ratio covers the guarantee too, so a
    // ratio of 0 gives 0 and not 20.
    const Case cases[] = {
        {1000, 300, 1.125, 293},  // ceil((240 + 20) * 1.125)
        {1000, 1000, 1.125, 700}, // 923 cut to the limit
        {1000, 0, 1, 20},         // the guarantee alone
        {101, 1, 1, 4},           // ceil(101 / 50) = 3, ceil(0.8) = 1
        {1000, 300, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dayEndExp(c.must, c.violence, c.ratio), c.exp) << c.must << " " << c.violence << " " << c.ratio;
}

}  // namespace
}  // namespace zelko::testing
