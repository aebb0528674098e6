#include <gtest/gtest.h>

#include "sound_fixture.h"

namespace zelko {
namespace {

using Settings = testing::SoundFixture;

TEST_F(Settings, SoundOffPlaysEverythingSilentlyAndOnIsHeardAtOnce) {
    start(1);
    EXPECT_EQ(sound->soundNg, 1);
    sound->setMainSound(MainSound::SOUND_NO_TITLE);
    sound->clickSE();
    EXPECT_FLOAT_EQ(gain("TitleSound"), 0.0f);
    EXPECT_FLOAT_EQ(gain("ClickSound"), 0.0f);
    run(2000);
    EXPECT_DOUBLE_EQ(position("TitleSound"), 2060);  // silent, but advancing

    // The settings toggle: flip, apply, click.
    sound->soundNg = 0;
    sound->soundSet();
    sound->clickSE();
    EXPECT_FLOAT_EQ(gain("TitleSound"), 1.0f);
    EXPECT_DOUBLE_EQ(position("TitleSound"), 2060);
    EXPECT_FLOAT_EQ(gain("ClickSound"), 2.0f);
    EXPECT_EQ(host.writes, (std::vector<int32_t>{1, 0}));
}

TEST_F(Settings, SwitchingSoundOffSilencesThePlayingMusicAndTheToggleClick) {
    start(0);
    sound->setMainSound(MainSound::SOUND_NO_NIGHT);
    run(500);
    sound->soundNg = 1;
    sound->soundSet();
    sound->clickSE();
    EXPECT_FLOAT_EQ(gain("NightSound"), 0.0f);
    EXPECT_FLOAT_EQ(gain("ClickSound"), 0.0f);
    EXPECT_EQ(host.stored, 1);
}

TEST_F(Settings, VolumeHandlerInterruptsResumesAndScalesTheMusic) {
    start(0);
    sound->setMainSound(MainSound::SOUND_NO_LEVELUP);
    sound->clickSE();
    sound->volumeHandler(0.5);
    EXPECT_FLOAT_EQ(gain("LevelupSound"), 0.75f);
    EXPECT_FLOAT_EQ(gain("ClickSound"), 2.0f);  // effects keep their volume
    // A music chosen during the last hour comes in at the level too.
    sound->setMainSound(MainSound::SOUND_NO_BOUDOU);
    EXPECT_FLOAT_EQ(gain("BoudouSound"), 0.5f);
    run(1000);
    sound->volumeHandler(0);
    EXPECT_TRUE(device->voices().empty());
    sound->volumeHandler(1);
    EXPECT_FLOAT_EQ(gain("BoudouSound"), 1.0f);
    EXPECT_DOUBLE_EQ(position("BoudouSound"), 1000);
}

TEST_F(Settings, VolumeHandlerDoesNothingWhileSoundIsOff) {
    start(1);
    sound->setMainSound(MainSound::SOUND_NO_DAY);
    sound->volumeHandler(0);
    EXPECT_TRUE(sounding("DaySound"));
    EXPECT_EQ(player().bgm("daySound")->chudanFlg, 0);
}

// Sound switched off during the last hour and on again after the day's end: the music comes
// back at full level, not at the level of the minute the sound went off.
TEST_F(Settings, TheLastHoursLevelIsNotKeptAcrossTheSoundOffSetting) {
    start(0);
    sound->setMainSound(MainSound::SOUND_NO_DAY);
    sound->volumeHandler(0.5);
    sound->soundNg = 1;
    sound->soundSet();
    sound->volumeHandler(1);  // the day's end
    sound->setMainSound(MainSound::SOUND_NO_NIGHT);
    EXPECT_FLOAT_EQ(gain("NightSound"), 0.0f);
    sound->soundNg = 0;
    sound->soundSet();
    EXPECT_FLOAT_EQ(gain("NightSound"), 1.0f);
}

TEST_F(Settings, WhileSuspendedRequestsAreDroppedAndTheMusicResumesAfter) {
    start(0);
    sound->setMainSound(MainSound::SOUND_NO_DAY);
    run(1000);
    sound->clickSE();
    host.suspended = 1;
    sound->suspend();
    EXPECT_TRUE(device->voices().empty());

    sound->setMainSound(MainSound::SOUND_NO_NIGHT);
    sound->coinSE();
    sound->soundMaster.volOffBGM();
    EXPECT_EQ(sound->mainSoundFlg, MainSound::SOUND_NO_NIGHT);
    EXPECT_TRUE(device->voices().empty());
    EXPECT_EQ(player().nowBGM(), "daySound");

    run(60000);
    host.suspended = 0;
    sound->resume();
    EXPECT_DOUBLE_EQ(position("DaySound"), 1000);
    EXPECT_FLOAT_EQ(gain("DaySound"), 1.0f);
    EXPECT_DOUBLE_EQ(position("ClickSound"), 0);  // the rest of the interrupted click
    EXPECT_FALSE(sounding("CoinSound"));
    EXPECT_FALSE(sounding("NightSound"));
}

}  // namespace
}  // namespace zelko
