#include <gtest/gtest.h>

#include <string>

#include "sound_fixture.h"

namespace zelko {
namespace {

class Effects : public testing::SoundFixture, public ::testing::WithParamInterface<double> {};
using EffectPlayer = testing::SoundFixture;

// Five effects started `GetParam()` ms apart (0: all in the same millisecond).
TEST_P(Effects, TheSixthDistinctEffectCutsTheOldestAndARepeatCutsNothing) {
    start();
    MainSound& s = *sound;
    s.clickSE();
    run(GetParam());
    s.coinSE();
    run(GetParam());
    s.openSE();
    run(GetParam());
    s.closeSE();
    run(GetParam());
    s.selectSE();
    run(GetParam());
    // Repeating one of the five restarts it and evicts nothing.
    s.closeSE();
    EXPECT_EQ(device->voices().size(), 5u);
    EXPECT_EQ(player().recentCount(), 5u);
    EXPECT_DOUBLE_EQ(position("CloseSound"), 0);

    // The sixth cuts the click, which is still sounding.
    ASSERT_TRUE(sounding("ClickSound"));
    s.buildSE();
    EXPECT_FALSE(sounding("ClickSound"));
    EXPECT_FALSE(player().isRecent("clickSound"));
    for (const char* a : {"CoinSound", "OpenSound", "CloseSound", "SelectSound", "BuildSound"})
        EXPECT_TRUE(sounding(a)) << a;

    // The seventh cuts the coin: started longest ago, even though the close was repeated later.
    s.upSE();
    EXPECT_FALSE(sounding("CoinSound"));
    EXPECT_TRUE(sounding("CloseSound"));
}

INSTANTIATE_TEST_SUITE_P(Spacing, Effects, ::testing::Values(10.0, 0.0), [](const auto& info) {
    return std::string(info.param > 0 ? "TenMillisecondsApart" : "InTheSameMillisecond");
});

TEST_F(EffectPlayer, EndedEffectsStayRecentUntilStopped) {
    start();
    sound->clickSE();
    run(kEffectMs + 1);
    EXPECT_FALSE(sounding("ClickSound"));
    EXPECT_EQ(player().se("clickSound")->playFlg, 0);
    EXPECT_TRUE(player().isRecent("clickSound"));
    EXPECT_TRUE(player().se("clickSound")->holdsData());
    sound->seStop();
    EXPECT_EQ(player().recentCount(), 0u);
    EXPECT_FALSE(player().se("clickSound")->holdsData());
}

TEST_F(EffectPlayer, StartAndWarnStopEveryEffectFirst) {
    start();
    sound->clickSE();
    sound->coinSE();
    sound->warnSE();
    EXPECT_EQ(device->voices().size(), 1u);
    EXPECT_TRUE(sounding("WarnningSound"));
    sound->startSE();
    EXPECT_EQ(device->voices().size(), 1u);
    EXPECT_TRUE(sounding("StartSound"));
}

TEST_F(EffectPlayer, ResultEffectsByNumber) {
    start();
    struct Case { int32_t n; const char* asset; };
    for (Case c : {Case{1, "Result1Sound"}, Case{2, "Result2Sound"}, Case{3, "Result3Sound"}}) {
        sound->seStop();
        sound->resultSE(c.n);
        EXPECT_TRUE(sounding(c.asset)) << c.n;
    }
    sound->seStop();
    sound->resultSE(0);
    sound->resultSE(4);
    EXPECT_TRUE(device->voices().empty());
}

TEST_F(EffectPlayer, GainAboveOneReachesTheDevice) {
    start();
    sound->clickSE();
    sound->rankupSE();
    sound->coinSE();
    EXPECT_FLOAT_EQ(gain("ClickSound"), 2.0f);
    EXPECT_FLOAT_EQ(gain("RankupSound"), 1.5f);
    EXPECT_FLOAT_EQ(gain("CoinSound"), 1.0f);
    sound->setMainSound(MainSound::SOUND_NO_LEVELUP);
    EXPECT_FLOAT_EQ(gain("LevelupSound"), 1.5f);
}

// The interruption empties the recent set; without putting the resumed effects back, five
// resumed and five new ones would sound together.
TEST_F(EffectPlayer, ResumedEffectsCountAmongTheFiveRecentOnes) {
    start();
    MainSound& s = *sound;
    s.clickSE();
    run(10);
    s.coinSE();
    run(10);
    s.openSE();
    run(10);
    s.closeSE();
    run(10);
    s.selectSE();
    sound->volumeHandler(0);
    EXPECT_EQ(player().recentCount(), 0u);
    run(100);
    sound->volumeHandler(1);
    EXPECT_EQ(player().recentCount(), 5u);
    EXPECT_DOUBLE_EQ(position("ClickSound"), 40);
    s.buildSE();
    EXPECT_EQ(device->voices().size(), 5u);
    EXPECT_FALSE(sounding("ClickSound"));  // still the oldest start
    s.upSE();
    s.downSE();
    s.addSE();
    s.cancelSE();
    EXPECT_EQ(device->voices().size(), 5u);
    EXPECT_FALSE(sounding("SelectSound"));
}

// Effects started while five others are interrupted (the save overlay's own sounds) and the five
// resumed after it: still five at most, the ones started longest ago cut.
TEST_F(EffectPlayer, EffectsStartedDuringAnInterruptionCountWithTheResumedOnes) {
    start();
    MainSound& s = *sound;
    for (auto play : {&MainSound::clickSE, &MainSound::coinSE, &MainSound::openSE, &MainSound::closeSE,
                      &MainSound::selectSE}) {
        (s.*play)();
        run(10);
    }
    s.volumeHandler(0);
    s.buildSE();
    s.upSE();
    s.downSE();
    s.addSE();
    s.cancelSE();
    run(10);
    s.volumeHandler(1);
    EXPECT_EQ(device->voices().size(), 5u);
    EXPECT_EQ(player().recentCount(), 5u);
    for (const char* a : {"ClickSound", "CoinSound", "OpenSound", "CloseSound", "SelectSound"})
        EXPECT_TRUE(sounding(a)) << a;
}

}  // namespace
}  // namespace zelko
