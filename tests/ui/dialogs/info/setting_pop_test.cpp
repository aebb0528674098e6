#include "ui/dialogs/info/setting_pop.h"

#include <gtest/gtest.h>

#include "info_fixture.h"
#include "platform/base/game_error.h"
#include "platform/runtime/input.h"
#include "ui/dialogs/info/line_pop.h"

namespace zelko::testing {
namespace {

class SettingTest : public InfoDialogOf<SettingPop> {
protected:
    std::shared_ptr<SettingPop>& setting = dialog;

    void init() { setting->_init(*main, *host, notifier()); }
    // Opened and faded in.
    void open() {
        setting->run();
        ms(400);
    }
    int soundFrame() { return runtime->frame("setting_pop.art.btns.sound_btn.btn"); }
    double clickVolume() { return main->sound->soundMaster.sm.se("clickSound")->volume(); }
};

struct SoundCase {
    const char* name;
    int32_t before;
    int32_t after;
    int shownBefore;
    int shownAfter;
};

class SettingSound : public SettingTest, public ::testing::WithParamInterface<SoundCase> {};

// One tap flips the setting, shows it, applies it to music and effects and stores it; the
// switch's own click is heard only when the sound is on.
TEST_P(SettingSound, OneTapFlipsShowsAppliesAndStoresTheSetting) {
    const SoundCase& c = GetParam();
    main->sound->soundNg = c.before;
    main->sound->soundSet();
    init();
    EXPECT_EQ(soundFrame(), c.shownBefore);
    open();
    flushes.clear();
    quiet();
    ASSERT_TRUE(runtime->tap("setting_pop.art.btns.sound_btn"));
    EXPECT_EQ(main->sound->soundNg, c.after);
    EXPECT_EQ(soundFrame(), c.shownAfter);
    EXPECT_EQ(num("soundNg"), c.after);
    EXPECT_EQ(flushes, std::vector<std::string>{"soundNg"});
    EXPECT_TRUE(heard("clickSound"));
    EXPECT_EQ(clickVolume() > 0, c.after == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingSound,
                         ::testing::Values(SoundCase{"OffToOn", 1, 0, 2, 1}, SoundCase{"OnToOff", 0, 1, 1, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SettingTest, RunFailsBeforeInit) {
    try {
        setting->run();
        FAIL() << "no error";
    } catch (const rt::GameError& e) {
        EXPECT_STREQ(e.what(), "初期化をしていません:Setting");
    }
    EXPECT_TRUE(host->calls.empty());
}

class SettingOpen : public SettingTest, public ::testing::WithParamInterface<PauseCase> {};

// Open by day or night, over a pause or not: it pauses, fades in, shows its close button and
// plays the navigator; the close button fades it out, releases the pause and hands back.
TEST_P(SettingOpen, PausesFadesInAndItsCloseButtonReleasesThePauseAndHandsBack) {
    given(GetParam());
    init();
    quiet();
    setting->run();
    EXPECT_TRUE(host->paused);
    EXPECT_TRUE(runtime->visible("setting_pop"));
    EXPECT_DOUBLE_EQ(setting->alpha, 0);
    EXPECT_FALSE(runtime->tap("setting_pop.art.close_btn"));
    EXPECT_FALSE(clip("setting_pop.art._dialog._container.navi").isPlaying());
    ms(350);
    EXPECT_TRUE(runtime->visible("setting_pop.art.close_btn"));
    EXPECT_TRUE(clip("setting_pop.art._dialog._container.navi").isPlaying());
    EXPECT_TRUE(heard("naviVoiceSound"));

    tapCloseTwice("setting_pop.art.close_btn");
    ms(250);
    EXPECT_FALSE(runtime->visible("setting_pop"));
    EXPECT_DOUBLE_EQ(setting->x, 3000);
    EXPECT_FALSE(clip("setting_pop.art._dialog._container.navi").isPlaying());
    EXPECT_FALSE(host->paused);
    EXPECT_EQ(notified, 1);
    const std::vector<std::string> expected{"pauseON", "pauseOFF", "threadEnd"};
    EXPECT_EQ(host->calls, expected);
}

// Whoever held the pause, the settings take it and release it.
INSTANTIATE_TEST_SUITE_P(Cases, SettingOpen, kPauseCases, pauseCaseName);

TEST_F(SettingTest, ShutdownClosesWithoutReleasingThePauseOrHandingBack) {
    init();
    setting->run();
    ms(100);
    setting->shutdown();
    ms(400);
    EXPECT_FALSE(runtime->visible("setting_pop"));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(host->calls, std::vector<std::string>{"pauseON"});
}

TEST_F(SettingTest, TheReviewButtonOpensTheReviewPageAndRecordsTheVisit) {
    init();
    open();
    quiet();
    ASSERT_TRUE(runtime->tap("setting_pop.art.btns.review_btn"));
    EXPECT_TRUE(heard("clickSound"));
    EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1:8931/api_v1/review.php?app_id=86"});
    EXPECT_EQ(num("reviewFlg"), 1);
}

// The friend popup answers only once its opening has reached its last frame; a second tap on
// the friend button only brings it to the front; it outlives a close of the settings.
TEST_F(SettingTest, TheFriendPopupOpensTheFriendPageAndStaysUntilItsBackButton) {
    init();
    open();
    ASSERT_TRUE(runtime->tap("setting_pop.art.lineBtn"));
    LinePop* line = setting->linePop();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->stat, 1);
    EXPECT_EQ(setting->getChildAt(setting->numChildren() - 1), line->clip.get());
    runtime->stepFrames(3);
    ASSERT_TRUE(runtime->tap("setting_pop.line_pop.dialogMC.addBtn"));
    ASSERT_TRUE(runtime->tap("setting_pop.line_pop.dialogMC.backBtn"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(line->stat, 1);

    runtime->stepFrames(10);
    EXPECT_EQ(runtime->frame("setting_pop.line_pop"), LinePop::kLastFrame);
    ASSERT_TRUE(runtime->tap("setting_pop.line_pop.dialogMC.addBtn"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://127.0.0.1:8931/vx-friend?86-banner"});
    EXPECT_EQ(line->stat, 1);

    // The popup's dim covers the friend button; a click that still reaches it brings the open
    // popup to the front again without replaying it.
    auto other = std::make_shared<rt::Clip>();
    setting->addChild(other);
    runtime->find("setting_pop.art.lineBtn")->dispatch(rt::TouchEvent(rt::kClick, true, 0, {0, 0}));
    EXPECT_EQ(setting->linePop(), line);
    EXPECT_EQ(setting->getChildAt(setting->numChildren() - 1), line->clip.get());
    EXPECT_EQ(runtime->frame("setting_pop.line_pop"), LinePop::kLastFrame);
    setting->removeChild(other.get());

    // Closing and reopening the settings leaves it open.
    setting->finalize();
    open();
    EXPECT_TRUE(runtime->visible("setting_pop.line_pop"));
    ASSERT_TRUE(runtime->tap("setting_pop.line_pop.dialogMC.backBtn"));
    EXPECT_EQ(line->stat, 0);
    EXPECT_FALSE(runtime->visible("setting_pop.line_pop"));
    EXPECT_DOUBLE_EQ(line->clip->x, 3000);
}

TEST(FriendPage, IsOnTheAppServersHostOverHttps) {
    EXPECT_EQ(LinePop::friendPageUrl("app.example", 86), "https://app.example/vx-friend?86-banner");
}

TEST_F(SettingTest, RemovedItsButtonsAndTheFriendPopupAreGone) {
    init();
    open();
    ASSERT_TRUE(runtime->tap("setting_pop.art.lineBtn"));
    runtime->stepFrames(10);
    setting->_remove();
    EXPECT_EQ(setting->linePop(), nullptr);
    EXPECT_EQ(runtime->find("setting_pop.line_pop"), nullptr);
    const int32_t before = main->sound->soundNg;
    ASSERT_TRUE(runtime->tap("setting_pop.art.btns.sound_btn"));
    ASSERT_TRUE(runtime->tap("setting_pop.art.btns.review_btn"));
    ASSERT_TRUE(runtime->tap("setting_pop.art.close_btn"));
    ms(400);
    EXPECT_EQ(main->sound->soundNg, before);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(runtime->visible("setting_pop"));
}

}  // namespace
}  // namespace zelko::testing
