/*
 * Checks the scene's money through one day: wages and food paid at the day start, the product
 * earned minute by minute, coins and income booked apart, and the figures the day end hands to the
 * result. A test goes to the standby, sets holdings and money with hold(), starts the day with
 * decide() and moves the clock with tickUntil(). The order matters, since costs are worked out
 * from the holdings of that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/missions/result_data.h"
#include "game_scene_fixture.h"

namespace zelko::testing {
namespace {

// The scene with its own money; the day's riots and missions stay hooks.
class GameMoneyTest : public GameSceneTest {
protected:
    RecordingScene& standby() {
        toStandby();
        scene->ownMoney = true;
        return *scene;
    }
    // Guard costs per day: kind 1 150, kind 2 400, kind 4 2500. Food per prisoner: 10, 20, 45, 100.
    void hold(int32_t prisoners, std::vector<std::pair<int32_t, int32_t>> guards, double money) {
        main->_save->setPrisoner(1, prisoners);
        // Guard counts are cleared first, so a case in a loop does not inherit guards from the
        // case before; a kind missing from the list means none.
        for (int32_t kind = 1; kind <= GameScene::kGuardKinds; ++kind) main->_save->setKanshu(kind, 0);
        for (auto [kind, n] : guards) main->_save->setKanshu(kind, n);
        main->_save->setMoney(money);
    }
    double money() const { return main->_save->money(); }
    int32_t clock() const { return scene->timeKeeper()->getHour() * 100 + scene->timeKeeper()->getMinute(); }
};

// Wages are guards times cost: 3 x 150 + 2 x 2500 = 5450 for bread and for steak, where only the
// food changes, 10 x 10 = 100 against 10 x 100 = 1000. In the last case 150 + 3000 is more than
// the 1000 held, so the money stops at 0 while the payout still reports the full 3150.
TEST_F(GameMoneyTest, TheDayStartPaysFoodAndWagesAndNeverLeavesDebt) {
    struct Case {
        const char* what;
        int32_t prisoners;
        std::vector<std::pair<int32_t, int32_t>> guards;
        int32_t food;
        double money;
        double wages, food_cost, after;
    };
    const std::vector<Case> cases = {
        {"bread", 10, {{1, 3}, {4, 2}}, 1, 100000, 5450, 100, 100000 - 5550},
        {"steak", 10, {{1, 3}, {4, 2}}, 4, 100000, 5450, 1000, 100000 - 6450},
        {"two kinds of guard", 4, {{1, 1}, {2, 2}}, 3, 5000, 950, 180, 5000 - 1130},
        {"more than the money held", 30, {{1, 1}}, 4, 1000, 150, 3000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standby();
        hold(c.prisoners, c.guards, c.money);
        EXPECT_EQ(scene->getKyuryo(), c.wages);
        decide(c.food, 1);
        EXPECT_EQ(scene->getShokuhi(), c.food_cost);
        EXPECT_EQ(scene->getPayout(), c.wages + c.food_cost);
        EXPECT_EQ(money(), c.after);
        // The payout has to reach the saved game state as well as the one in memory.
        EXPECT_EQ(num("money"), c.after);
        EXPECT_EQ(scene->status().useMoney, 0);  // a payout is not money used
    }
}

TEST_F(GameMoneyTest, NoFoodOfOneToFourCostsNothing) {
    standby();
    hold(10, {{1, 1}}, 10000);
    // Zero and 5 lie just outside the range and -1 is negative; the payout stays at the wages, 1 x
    // 150.
    for (int32_t food : {0, 5, -1}) {
        scene->decideDailyPlan(food, 1);
        EXPECT_EQ(scene->getShokuhi(), 0) << food;
        EXPECT_EQ(scene->getPayout(), 150) << food;
    }
}

TEST_F(GameMoneyTest, TheStandbyButtonRefusesWhileTheMoneyIsBelowTheWages) {
    standby();
    // One short of the wages, 3 x 150 + 2 x 2500 = 5450. At exactly 5450 the button opens the
    // plan, so the refusal is a strict less-than.
    hold(50, {{1, 3}, {4, 2}}, 5449);
    scene->onStandbyBtn();
    EXPECT_EQ(parts->ticker->text, "看守の数を減らしてください");
    EXPECT_EQ(scene->myThread(), nullptr);
    main->_save->setMoney(5450);  // the food is not asked: 50 steaks would cost 5000 more
    scene->onStandbyBtn();
    EXPECT_EQ(scene->myThread(), parts->plan.get());
}

// What the footer shows at night is the product without the day's work; the day start
// computes it again with the work.
TEST_F(GameMoneyTest, TheProductIsComputedAtNightWithoutWorkAndByDayWithIt) {
    standby();
    hold(20, {{1, 1}}, 10000);
    scene->calc_product();
    const DayProduct night = scene->product();
    EXPECT_EQ(night.base_product, main->_save->getProductByDay());
    EXPECT_GT(night.nowProduct, 0);
    log.clear();
    decide(1, 3);
    const DayProduct day = scene->product();
    EXPECT_GT(day.base_product, night.base_product);  // the factory multiplies by more than 1
    // Food 20 x 10 and wages 150 leave 9650 of the 10000, so adding the payout gives back the
    // money from before it. The sum works only because the payout was covered in full.
    EXPECT_EQ(day.haveMoney, money() + scene->getPayout());  // set before the payout
    EXPECT_TRUE(log.has("footer._reloadIncome"));
}

TEST_F(GameMoneyTest, TheMinutesPayTheDayAndTheDayEndsWithTheWholeProduct) {
    struct Case {
        const char* what;
        bool skip;
    };
    for (Case c : {Case{"a whole day", false}, Case{"skipped at 13:01", true}}) {
        SCOPED_TRACE(c.what);
        standby();
        hold(25, {{1, 2}}, 20000);
        decide(2, 1);
        endDayStartClip();
        // Income already booked is taken off, so start is the money after the payout and before
        // the first minute's pay.
        const double start = money() - scene->status()._income;  // the clock ran during the clip
        const double product = scene->product().nowProduct;
        ASSERT_GT(product, 100);
        // The earning day runs from 7:30 to 17:00, 570 minutes, of which 270 have passed at noon.
        tickUntil(12, 0);
        // 270 of 570 minutes, less what the whole part still holds back.
        EXPECT_NEAR(scene->status()._income, product * 270 / 570, 1.0);
        EXPECT_EQ(money(), start + scene->status()._income);
        if (c.skip) {
            tickUntil(13, 1);
            scene->onSkipButton();
        }
        tickUntil(17, 0);
        // The last payment brings in whatever rounding held back, so both ways of ending the day
        // give exactly the product, with no tolerance.
        EXPECT_EQ(scene->status()._income, product);
        EXPECT_EQ(money(), start + product);
        EXPECT_EQ(scene->status()._others, 0);
    }
}

TEST_F(GameMoneyTest, EveryMinuteOfTheDayReloadsTheFooter) {
    standby();
    hold(25, {{1, 2}}, 20000);
    decide(2, 1);
    endDayStartClip();
    tickUntil(9, 0);
    log.clear();
    tickUntil(9, 10);
    EXPECT_EQ(log.count("footer._reload"), 10);
}

TEST_F(GameMoneyTest, ACoinCountsAsCoinIncomeAndIncomeIsRecordedEvenAtTheTop) {
    standby();
    hold(5, {{1, 1}}, 1000);
    decide();
    const double start = money();
    // Amounts are rounded up to a whole number, 7.2 to 8, and a coin goes to _others and leaves
    // _income alone.
    scene->addMoney(7.2, true);
    EXPECT_EQ(money(), start + 8);
    EXPECT_EQ(scene->status()._others, 8);
    EXPECT_EQ(scene->status()._coins_num, 1);
    EXPECT_EQ(scene->status()._income, 0);
    EXPECT_EQ(parts->footer->coins, std::vector<double>{8});
    scene->addMoney(3, true);
    EXPECT_EQ(scene->status()._coins_num, 2);

    scene->addMoney(4.5);
    EXPECT_EQ(scene->status()._income, 5);
    EXPECT_EQ(parts->footer->coins.size(), 2u);  // no balloon for income
    main->_save->setMoney(999999999999);
    // The balance cannot rise from here, yet the 10 is added to the 5 already booked as income,
    // giving 15.
    scene->addMoney(10);
    EXPECT_EQ(money(), 999999999999);
    EXPECT_EQ(scene->status()._income, 15);
}

TEST_F(GameMoneyTest, TheDayEndAddsTheDaysExperienceAndTheResultHasTheDaysFigures) {
    standby();
    hold(12, {{1, 2}, {2, 1}}, 50000);
    decide(2, 2);
    endDayStartClip();
    scene->addMoney(6, true);
    scene->addUseMoney(800);
    // The morning paid for 12 prisoners, 240; the result computes food afresh from the 11 left,
    // 220.
    main->_save->setPrisoner(1, 11);  // one lost during the day
    const int32_t poolBefore = main->_save->exp_pool();
    tickUntil(17, 0);

    const int32_t exp = scene->dailyExp();
    EXPECT_GT(exp, 0);
    EXPECT_EQ(exp, scene->getDayEndEXP());
    EXPECT_EQ(parts->header->exp, std::vector<int32_t>{exp});
    EXPECT_EQ(main->_save->exp_pool(), poolBefore + exp);

    const ResultData& r = scene->getResultData();
    EXPECT_EQ(r.getKyuryo(), 700);
    EXPECT_EQ(r.getShokuhi(), 11 * 20);  // the holdings at the day's end
    EXPECT_EQ(r.getPayOut(), 700 + 220);
    EXPECT_EQ(r.getInCome(), scene->product().nowProduct);
    EXPECT_EQ(r.getExp(), exp);
    EXPECT_EQ(r.getLost(), 0);
    EXPECT_EQ(r.getOtherUse(), 800);
    EXPECT_EQ(r.getBaseProduct(), scene->product().base_product);
    EXPECT_EQ(r.getBonusProduct(), scene->product().bonus_product);
    EXPECT_EQ(r.getWorkNo(), 2);
    EXPECT_EQ(r.getCoinsValue(), 6);
    EXPECT_EQ(r.getCoinMaisu(), 1);
}

TEST_F(GameMoneyTest, TheNightStartsTheDaysCountersAgain) {
    standby();
    hold(5, {{1, 1}}, 10000);
    decide(3, 2);
    scene->addMoney(5, true);
    scene->addUseMoney(100);
    scene->setLastCommandProperties("Room", 2);
    scene->toNightPart();
    const auto& s = scene->status();
    EXPECT_TRUE(s.isNight());
    EXPECT_EQ(s.dailyFoodNo, 0);
    EXPECT_EQ(s.dailyWorkNo, 0);
    EXPECT_EQ(s._income + s._others + s.useMoney, 0);
    EXPECT_EQ(s._coins_num, 0);
    // The last command is not a daily counter and outlives the reset.
    EXPECT_EQ(s.lastCommand, "Room");
    EXPECT_EQ(s.lastCommandLv, 2);
    EXPECT_EQ(scene->product().haveMoney, money());
    EXPECT_EQ(scene->product().floorMoney, money());
}

}  // namespace
}  // namespace zelko::testing
