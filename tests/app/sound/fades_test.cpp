#include <gtest/gtest.h>

#include <cmath>

#include "sound_fixture.h"

namespace zelko {
namespace {

using Fades = testing::SoundFixture;

TEST_F(Fades, AFadeInRisesOneStepPerHundredMillisecondSliceToTheRegisteredVolume) {
    start();
    sound->soundMaster.playFadeBGM("levelupSound", 1000);  // starts at 30 ms, volume 1.5
    EXPECT_FLOAT_EQ(gain("LevelupSound"), 0.0f);
    run(75);  // position 105: slice 1 entered
    EXPECT_NEAR(gain("LevelupSound"), 0.15, 1e-6);
    run(400);  // position 505: slice 5
    EXPECT_NEAR(gain("LevelupSound"), 0.75, 1e-6);
    run(600);  // position 1105: ten steps taken
    EXPECT_NEAR(gain("LevelupSound"), 1.5, 1e-6);
    EXPECT_EQ(player().bgm("levelupSound")->fadeFlg, 0);
}

TEST_F(Fades, AFadeOutFallsAndStopsTheMusicAtItsLastStep) {
    start();
    sound->setMainSound(MainSound::SOUND_NO_DAY);
    run(250);
    sound->soundMaster.stopFadeBGM(500);
    run(100);  // position 350: slice 3 entered, one step of five
    EXPECT_NEAR(gain("DaySound"), 0.8, 1e-6);
    run(300);  // position 650: four steps
    EXPECT_NEAR(gain("DaySound"), 0.2, 1e-6);
    EXPECT_EQ(player().nowBGM(), "daySound");
    run(100);
    EXPECT_FALSE(sounding("DaySound"));
    EXPECT_EQ(player().nowBGM(), "");
}

TEST_F(Fades, AFadeKeepsItsPlaceAcrossAnInterruptionAndWaitsWhileMuted) {
    start();
    sound->soundMaster.playFadeBGM("daySound", 1000);
    run(320);
    sound->volumeHandler(0);
    sound->volumeHandler(1);
    EXPECT_NEAR(gain("DaySound"), 0.3, 1e-6);
    sound->soundNg = 1;
    sound->soundSet();
    run(300);
    EXPECT_FLOAT_EQ(gain("DaySound"), 0.0f);
    sound->soundNg = 0;
    sound->soundSet();
    EXPECT_NEAR(gain("DaySound"), 0.6, 1e-6);
}

// Faded out while interrupted, the music takes its first step a slice after where it resumes.
TEST_F(Fades, AFadeOutOfAnInterruptedMusicCountsFromWhereItStopped) {
    start();
    sound->setMainSound(MainSound::SOUND_NO_DAY);
    run(1010);
    sound->volumeHandler(0);
    sound->soundMaster.stopFadeBGM(500);
    sound->volumeHandler(1);
    run(50);  // position 1060: still the slice it stopped in
    EXPECT_FLOAT_EQ(gain("DaySound"), 1.0f);
    run(50);  // 1110
    EXPECT_NEAR(gain("DaySound"), 0.8, 1e-6);
}

TEST_F(Fades, FadesTooShortForAStepTakeEffectAtOnce) {
    start();
    sound->soundMaster.playFadeBGM("nightSound", 50);
    EXPECT_FLOAT_EQ(gain("NightSound"), 1.0f);
    sound->soundMaster.stopFadeBGM(99);
    EXPECT_FALSE(sounding("NightSound"));
    EXPECT_EQ(player().nowBGM(), "");
}

// No frame step ever moves the fade of a music that has ended; it would stay current for good.
TEST_F(Fades, AFadeOutOfAnEndedMusicStopsItAtOnce) {
    start();
    sound->setMainSound(MainSound::SOUND_NO_RESULT);
    run(kMusicMs + 100);
    ASSERT_EQ(player().bgm("resultSound")->playFlg, 0);
    sound->soundMaster.stopFadeBGM(1000);
    EXPECT_EQ(player().nowBGM(), "");
    sound->soundMaster.playBGM("resultSound");
    EXPECT_TRUE(sounding("ResultSound"));
}

}  // namespace
}  // namespace zelko
