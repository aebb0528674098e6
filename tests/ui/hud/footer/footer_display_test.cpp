#include <gtest/gtest.h>

#include <string>

#include "footer_fixture.h"
#include "platform/display/text_field.h"
#include "scene/clock/time_keeper.h"

namespace zelko::testing {
namespace {

TEST(FooterFourDigits, ZerosFillUpToFourCharactersOnly) {
    struct Case {
        int32_t count;
        const char* shown;
    };
    for (Case c : {Case{0, "0000"}, Case{7, "0007"}, Case{123, "0123"}, Case{9999, "9999"}, Case{12345, "12345"},
                   Case{11988, "11988"}})
        EXPECT_EQ(FooterBar::fourDigits(c.count), c.shown) << c.count;
}

// The scene's first load of the state draws counts, money, bonus and the day's figures.
TEST_F(FooterTest, TheFirstRefreshShowsTheSavedState) {
    SAVEDATA& s = loaded();
    s.setPrisoner(1, 3);
    s.setPrisoner(3, 120);
    s.setKanshu(1, 7);
    s.setMoney(1234567.89);
    open();
    EXPECT_EQ(text("shujin_txt"), "0123");
    EXPECT_EQ(text("kanshu_txt"), "0007");
    EXPECT_EQ(text("money_txt"), "\\1,234,567");
    EXPECT_EQ(text("myBoost.inTxtMC.in_txt"), "+0%");
    EXPECT_EQ(label("myBoost.img"), "boostFrame");
    EXPECT_EQ(text("dailyIncomeMC.income_in.income_txt"), "＋ \\1,500/日");  // 3 × 100 + 120 × 10
    EXPECT_EQ(text("payout_txt"), "－ \\0/日");
    EXPECT_FALSE(shown("getCoinMC"));
}

// Money is cut to a whole number and grouped by threes in place of the template's word; every
// write starts again from the template.
TEST_F(FooterTest, MoneyIsCutAndGroupedInPlaceOfTheTemplateWord) {
    open();
    struct Case {
        double money;
        const char* shown;
    };
    for (Case c : {Case{0, "\\0"}, Case{999.999, "\\999"}, Case{1000, "\\1,000"}, Case{1234567.89, "\\1,234,567"},
                   Case{999999999999, "\\999,999,999,999"}}) {
        state().setMoney(c.money);
        bar->_reload();
        EXPECT_EQ(text("money_txt"), c.shown) << c.money;
    }
}

// The bonus is the whole percentage of the state's income bonus, with binary noise removed
// as on the help card.
TEST_F(FooterTest, TheBonusReadsAsAnExactWholePercentage) {
    struct Case {
        const char* name;
        int toiletRank;
        int skill3;
        const char* shown;
    };
    const Case cases[] = {{"none", 0, 0, "+0%"},
                          {"toilet 0.15", 1, 0, "+15%"},
                          {"toilet 0.29", 2, 0, "+29%"},
                          {"training 1.2 - 1", 0, 1, "+20%"},
                          {"both", 1, 1, "+35%"}};
    for (const Case& c : cases) {
        if (bar) {
            bar->_remove();
            bar->removeFromParent();
        }
        restart();
        if (c.toiletRank > 0) seedRooms({{1, 0, "Toilet", c.toiletRank}});
        else store().data.set("fieldContains", rt::Array{});
        store().data.set("skillLv", rt::Array{0, 0, 0, c.skill3, 0, 0});
        open();
        EXPECT_EQ(text("myBoost.inTxtMC.in_txt"), c.shown) << c.name;
    }
}

// The income line is the day's base product (no work multiplier, no bonus); the wages line
// is the scene's guard wages.
TEST_F(FooterTest, IncomeIsTheBaseProductAndWagesTheGuardsPay) {
    seedRooms({{1, 0, "Toilet", 2}});
    SAVEDATA& s = loaded();
    s.setPrisoner(1, 3);   // 3 × 100
    s.setPrisoner(2, 5);   // 5 × 50
    s.setPrisoner(3, 100); // 100 × 10 at rank 2
    open();
    host->wages = 1350;
    bar->_reloadIncome();
    EXPECT_EQ(text("myBoost.inTxtMC.in_txt"), "+29%");
    EXPECT_EQ(text("dailyIncomeMC.income_in.income_txt"), "＋ \\1,550/日");
    EXPECT_EQ(text("payout_txt"), "－ \\1,350/日");
    EXPECT_EQ(clip("dailyIncomeMC").currentFrame(), 1);
}

// The state's notices, front changes and the day/night calls keep every figure current.
TEST_F(FooterTest, NoticesKeepTheFiguresCurrent) {
    open();
    SAVEDATA& s = state();
    s.setPrisoner(2, 4);
    EXPECT_EQ(text("shujin_txt"), "0004");
    EXPECT_EQ(text("dailyIncomeMC.income_in.income_txt"), "＋ \\200/日");
    s.setKanshu(2, 12);
    EXPECT_EQ(text("kanshu_txt"), "0012");
    s.setSkillLv(3, 1);
    EXPECT_EQ(text("myBoost.inTxtMC.in_txt"), "+20%");

    // Setting the money tells nobody; a change of the popup in front redraws it.
    const std::string before = text("money_txt");
    s.setMoney(5000);
    EXPECT_EQ(text("money_txt"), before);
    host->front(nullptr);
    EXPECT_EQ(text("money_txt"), "\\5,000");

    host->wages = 3000;
    s.setMoney(77777);
    host->dayOrNight(false);
    EXPECT_EQ(text("payout_txt"), "－ \\3,000/日");
    EXPECT_EQ(text("money_txt"), "\\77,777");
}

// By day each game minute rewrites the money; the night's call leaves it.
TEST_F(FooterTest, TheClockRewritesTheMoneyByDayOnly) {
    open();
    TimeKeeper keeper(*host);
    keeper.addMirror(*bar);
    keeper.day_start();
    state().setMoney(4321.5);
    keeper.notifyMirrors();
    EXPECT_EQ(text("money_txt"), "\\4,321");
    // The clock adds no money through the bar.
    EXPECT_EQ(state().money(), 4321.5);

    keeper._end();
    state().setMoney(10);
    keeper.notifyMirrors();
    EXPECT_EQ(text("money_txt"), "\\4,321");
    keeper.deleteMirror(*bar);
    keeper._remove();
}

// A coin pickup shows the balloon from its first frame; the balloon ends itself.
TEST_F(FooterTest, TheCoinBalloonShowsTheAmountAndEndsItself) {
    open();
    bar->playGetCoinMC(1234567);
    EXPECT_TRUE(shown("getCoinMC"));
    EXPECT_EQ(text("getCoinMC._in.coin_txt"), "+\\1,234,567");
    rt::Clip& balloon = clip("getCoinMC");
    EXPECT_TRUE(balloon.isPlaying());
    EXPECT_FALSE(balloon.mouseEnabled);
    runtime.stepFrames(balloon.totalFrames() - 2);
    EXPECT_TRUE(shown("getCoinMC"));
    runtime.stepFrames(1);
    EXPECT_FALSE(shown("getCoinMC"));
    EXPECT_FALSE(balloon.isPlaying());

    bar->playGetCoinMC(80);
    EXPECT_TRUE(shown("getCoinMC"));
    EXPECT_EQ(balloon.currentFrame(), 1);
    EXPECT_EQ(text("getCoinMC._in.coin_txt"), "+\\80");
}

}  // namespace
}  // namespace zelko::testing
