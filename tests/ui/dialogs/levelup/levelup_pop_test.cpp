#include "ui/dialogs/levelup/levelup_pop.h"

#include <gtest/gtest.h>

#include "app/util/my_util.h"
#include "app/util/number_text.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "platform/display/clip.h"
#include "ui/dialogs/complete/complete_fixture.h"

namespace zelko::testing {
namespace {

class LevelupTest : public AdDialogTest<LevelupPop, FakeLevelupHost> {
protected:
    SAVEDATA& save() { return *main->_save; }
    // Gains one level, as the game does, adding its bonus to the pending one.
    void gainLevel() { save().addExp(2000000000); }
    std::string text(const std::string& child) { return runtime->text(pathOf("_dialog." + child)); }
    rt::Clip& clip(const std::string& child) { return *static_cast<rt::Clip*>(runtime->find(pathOf(child))); }
    // Runs the logo to its end, where the body opens.
    void untilBody() { runtime->stepFrames(LevelupPop::kLogoFrames); }
    void open(int32_t level) {
        save().setMyLv(level);
        dialog->run();
        untilBody();
    }
};

struct OpenCase {
    const char* name;
    bool adReady;
    double closeY;
};

class LevelupOpen : public LevelupTest, public ::testing::WithParamInterface<OpenCase> {};

// The logo plays first over a hidden body; at its end come the level-up music, the navigator's
// voice, the fireworks, the body and, with web ads ready, the ad and its frame.
TEST_P(LevelupOpen, PlaysTheLogoThenOpensTheBodyWithMusicFireworksAndTheAd) {
    const OpenCase& c = GetParam();
    host->ad.ready = c.adReady;
    main->sound->setMainSound(Main::SOUND_NO_DAY);
    save().setMyLv(5);
    quiet();
    dialog->run();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"pauseON", "ad._reload", "ad._set_location"}));
    EXPECT_EQ(host->ad.location, (rt::Rect{170, 505, 300, 250}));
    EXPECT_TRUE(dialog->visible);
    EXPECT_TRUE(heard("lvupLogoSound"));
    EXPECT_TRUE(shown("lvupMC"));
    EXPECT_FALSE(shown("_dialog"));
    EXPECT_FALSE(shown("fireworkMC"));
    EXPECT_FALSE(shown("_waku"));
    EXPECT_TRUE(clip("_dialog.naviContainer.navi").isPlaying());

    runtime->stepFrames(LevelupPop::kLogoFrames - 2);
    EXPECT_FALSE(shown("_dialog"));
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_DAY);
    runtime->stepFrames(2);
    EXPECT_FALSE(shown("lvupMC"));
    EXPECT_TRUE(shown("_dialog"));
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_LEVELUP);
    EXPECT_TRUE(heard("naviVoiceSound"));
    EXPECT_TRUE(shown("fireworkMC"));
    EXPECT_TRUE(clip("fireworkMC").isPlaying());
    EXPECT_TRUE(clip("fireworkMC.f1").isPlaying());
    EXPECT_EQ(shown("_waku"), c.adReady);
    EXPECT_EQ(host->ad.started, c.adReady);
    EXPECT_EQ(runtime->find(pathOf("_dialog.close_btn"))->y, c.closeY);
    EXPECT_FALSE(shown("_dialog.templates"));
    EXPECT_EQ(dialog->levelMaxMC(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelupOpen,
                         ::testing::Values(OpenCase{"WebAds", true, 316.6}, OpenCase{"NoWebAds", false, 178}),
                         [](const auto& info) { return info.param.name; });

// Level 99 plays the level-max logo, made once on top and taking no taps, and reads the rows
// of levels 99 and 98.
TEST_F(LevelupTest, LevelMaxPlaysItsOwnLogoMadeOnce) {
    save().setMyLv(99);
    dialog->run();
    rt::Clip* logo = dialog->levelMaxMC();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(dialog->getChildIndex(logo), dialog->numChildren() - 1);
    EXPECT_FALSE(logo->mouseEnabled);
    EXPECT_FALSE(logo->mouseChildren);
    EXPECT_EQ(logo->x, -100);
    EXPECT_EQ(logo->y, -100);
    EXPECT_TRUE(logo->visible);
    EXPECT_FALSE(shown("lvupMC"));
    untilBody();
    EXPECT_FALSE(logo->visible);
    EXPECT_TRUE(shown("_dialog"));
    const double gain = ObjectFactory::getRanking(98) - ObjectFactory::getRanking(99);
    EXPECT_EQ(text("before_ranking_txt"), MyUtil::split3degitNumber(gain) + "人抜き！");

    ASSERT_TRUE(runtime->tap(pathOf("_dialog.close_btn")));
    dialog->run();
    EXPECT_EQ(dialog->levelMaxMC(), logo);
    EXPECT_TRUE(logo->visible);
    EXPECT_EQ(logo->currentFrame(), 1);
}

struct UnlockCase {
    const char* name;
    int32_t level;
    const char* key;  // the unlock row's key at that level
    const char* naiyou;
};

class LevelupUnlock : public LevelupTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelupUnlock, TheUnlockLineFollowsTheKeyOfTheLevelsRow) {
    const UnlockCase& c = GetParam();
    ASSERT_EQ(ObjectFactory::getUnlockData(c.level)->getKey(), c.key);
    open(c.level);
    EXPECT_EQ(text("naiyou_txt"), c.naiyou);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelupUnlock,
    ::testing::Values(UnlockCase{"NewFacility", 3, "Toilet", "トイレが建てられるようになりました！"},
                      UnlockCase{"RankUp", 10, "Laundry", "洗い場のランク2が解放されました！"},
                      UnlockCase{"Capacity", 37, "Capacity", "収容キャパシティが100人増えました！"},
                      UnlockCase{"Food", 8, "Food", "新しい食事が選べるようになりました！"},
                      UnlockCase{"Prisoner", 4, "Prison", "新しい種類の囚人を収容できるようになりました！"},
                      UnlockCase{"Guard", 6, "Jailer", "新しい種類の看守を雇えるようになりました！"},
                      UnlockCase{"Slot", 2, "Slot", "使える設置場所が増えました！"}),
    [](const auto& info) { return info.param.name; });

struct SlotCase {
    int32_t level;
    bool shown;
};

// The slot box shows only where the slot count differs from the level before.
TEST_F(LevelupTest, TheSlotBoxShowsOnlyWhenTheSlotCountChanged) {
    for (const SlotCase& c : {SlotCase{2, true}, SlotCase{3, true}, SlotCase{4, false}, SlotCase{5, true}}) {
        const auto now = ObjectFactory::getUnlockData(c.level), before = ObjectFactory::getUnlockData(c.level - 1);
        ASSERT_EQ(now->getSlot() != before->getSlot(), c.shown) << c.level;
        open(c.level);
        EXPECT_EQ(shown("_dialog.slotMC"), c.shown) << c.level;
        if (c.shown) { EXPECT_EQ(text("slotMC.num_txt"), std::to_string(now->getSlot())); }
        dialog->shutdown();
    }
}

// Level 2: its bonus, its ranking with commas and the places gained over level 1.
TEST_F(LevelupTest, WritesTheBonusTalkRankingAndPlacesGained) {
    open(2);
    EXPECT_EQ(text("bonus_txt"), "\\300");
    EXPECT_EQ(text("talk_txt"), "おめでとうございます！\r刑務所レベルが2になりました！");
    EXPECT_EQ(text("ranking_txt"), "95,519位");
    EXPECT_EQ(text("before_ranking_txt"), "2,580人抜き！");
}

// The share text: the ranking without commas, then the title and the app page link.
TEST_F(LevelupTest, TheShareButtonSendsTheLevelAndRankingWithoutCommas) {
    open(12);
    quiet();
    ASSERT_TRUE(runtime->tap(pathOf("_dialog.tw_btn")));
    EXPECT_TRUE(heard("clickSound"));
    const std::string ranking = numberToText(ObjectFactory::getRanking(12));
    ASSERT_GT(ranking.size(), 3u);
    const std::string expected = "刑務所レベル12になりました！\n現在の刑務所世界ランキング\u3000第" + ranking + "位 - 獄舎ゼルコ"
                                 "\nアプリ：http://127.0.0.1:8931/vx-zelko\n\n\n";
    EXPECT_EQ(services->tweet->shared, std::vector<std::string>{expected});
    EXPECT_EQ(dialog->shareText(12), expected);
}

// Closing pays the whole pending bonus, of every level gained since the last payment, releases
// the pause, restores the music of the logo's end and hands back.
TEST_F(LevelupTest, CloseReleasesThePausePaysTheWholeBonusRestoresTheMusicAndHandsBack) {
    save().setMoney(1000);
    gainLevel();
    gainLevel();
    ASSERT_EQ(save().myLv(), 3);
    ASSERT_EQ(save().levelupBonus(), 300 + 550);
    main->sound->setMainSound(Main::SOUND_NO_NIGHT);
    dialog->run();
    untilBody();
    log.clear();
    quiet();
    ASSERT_TRUE(runtime->tap(pathOf("_dialog.close_btn")));
    EXPECT_FALSE(dialog->visible);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"ad._stop", "pauseOFF", "threadEnd"}));
    EXPECT_EQ(save().money(), 1850);
    EXPECT_EQ(save().levelupBonus(), 0);
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_NIGHT);
    EXPECT_FALSE(clip("fireworkMC").isPlaying());
    EXPECT_EQ(clip("fireworkMC.f1").currentFrame(), 1);
    EXPECT_FALSE(clip("fireworkMC.f1").isPlaying());
    EXPECT_FALSE(clip("_dialog.naviContainer.navi").isPlaying());
}

struct PauseCase {
    const char* name;
    bool night;
    bool pausedBefore;
    bool takes;
};

class LevelupPause : public LevelupTest, public ::testing::WithParamInterface<PauseCase> {};

// It pauses a running day and releases only the pause it took: over another holder's pause the
// clock stays paused after it closes.
TEST_P(LevelupPause, PausesARunningDayAndReleasesOnlyItsOwnPause) {
    const PauseCase& c = GetParam();
    host->night = c.night;
    host->paused = c.pausedBefore;
    open(5);
    EXPECT_EQ(log.count("pauseON"), c.takes ? 1 : 0);
    EXPECT_EQ(dialog->holdsPause(), c.takes);
    ASSERT_TRUE(runtime->tap(pathOf("_dialog.close_btn")));
    EXPECT_EQ(log.count("pauseOFF"), c.takes ? 1 : 0);
    EXPECT_EQ(host->paused, c.pausedBefore);
    EXPECT_EQ(log.count("threadEnd"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelupPause,
                         ::testing::Values(PauseCase{"Day", false, false, true}, PauseCase{"DayPaused", false, true, false},
                                           PauseCase{"Night", true, false, false}),
                         [](const auto& info) { return info.param.name; });

// Another popup in front hides it only: no hand-back, no bonus, no music change; shut down
// during its logo, the logo's end never opens it.
TEST_F(LevelupTest, ShutdownOnlyHidesItEvenDuringTheLogo) {
    gainLevel();
    main->sound->setMainSound(Main::SOUND_NO_DAY);
    dialog->run();
    runtime->stepFrames(10);
    host->front(nullptr);
    EXPECT_FALSE(dialog->visible);
    untilBody();
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_DAY);
    EXPECT_FALSE(host->ad.started);
    EXPECT_EQ(log.count("threadEnd"), 0);
    EXPECT_EQ(log.count("pauseOFF"), 0);
    EXPECT_EQ(save().levelupBonus(), 300);
}

TEST_F(LevelupTest, ObservesTheGameStateAndTheSceneUntilRemoved) {
    open(5);
    dialog->_remove();
    host->front(nullptr);
    EXPECT_TRUE(dialog->visible);
}

}  // namespace
}  // namespace zelko::testing
