/*
 * Checks which music plays, and from which position, as music numbers are set, loops wrap and
 * interruptions come and go. Each test calls start(), picks a track with setMainSound() and moves
 * virtual time with run(), then reads the voices of the null device. Since one frame of a sound
 * lasts one millisecond, the expected positions are plain sums of the start offset and the time
 * run.
 */
#include <gtest/gtest.h>

#include "sound_fixture.h"

namespace zelko {
namespace {

using Music = testing::SoundFixture;

TEST_F(Music, SetMainSoundWithTheCurrentNumberRestartsFromTheOffset) {
    start();
    sound->setMainSound(MainSound::SOUND_NO_TITLE);
    EXPECT_DOUBLE_EQ(position("TitleSound"), 60);
    run(3000);
    EXPECT_DOUBLE_EQ(position("TitleSound"), 3060);
    sound->setMainSound(MainSound::SOUND_NO_TITLE);
    EXPECT_DOUBLE_EQ(position("TitleSound"), 60);
    EXPECT_EQ(device->voices().size(), 1u);
    // playBGM with the current name changes nothing.
    run(500);
    sound->soundMaster.playBGM("titleSound");
    EXPECT_DOUBLE_EQ(position("TitleSound"), 560);
}

TEST_F(Music, EachLoopStartsAgainFromTheOffset) {
    start();
    sound->setMainSound(MainSound::SOUND_NO_TITLE);
    // Runs 9980 ms in all: 9940 to the end of the play, then 40 more from the offset of 60, which
    // gives 100.
    run(kMusicMs - 60 + 40);  // one play is 9940 ms
    EXPECT_DOUBLE_EQ(position("TitleSound"), 100);
    EXPECT_EQ(player().bgm("titleSound")->playFlg, 1);
    sound->setMainSound(MainSound::SOUND_NO_LEVELUP);
    run(kMusicMs - 30 + 5);
    EXPECT_DOUBLE_EQ(position("LevelupSound"), 35);
}

TEST_F(Music, SilenceNumbersAndTheNumberPassedBack) {
    start();
    EXPECT_EQ(sound->mainSoundFlg, 0);
    sound->setMainSound(MainSound::SOUND_NO_DAY);
    sound->clickSE();
    for (int32_t n : {98, 99, 0, 8}) {
        // Starts the day music again before each number, so the silence that follows is due to
        // that number alone.
        sound->setMainSound(MainSound::SOUND_NO_DAY);
        sound->setMainSound(n);
        EXPECT_EQ(sound->mainSoundFlg, n);
        EXPECT_TRUE(device->voices().empty()) << n;
        EXPECT_EQ(player().nowBGM(), "") << n;
    }
    // A dialog remembers the day music, plays its own and passes the number back.
    sound->setMainSound(MainSound::SOUND_NO_DAY);
    run(2000);
    int32_t remembered = sound->mainSoundFlg;
    sound->setMainSound(MainSound::SOUND_NO_LEVELUP);
    EXPECT_FALSE(sounding("DaySound"));
    run(1000);
    sound->setMainSound(remembered);
    EXPECT_DOUBLE_EQ(position("DaySound"), 0);
    EXPECT_FALSE(sounding("LevelupSound"));
}

TEST_F(Music, TheResultTrackPlaysOnceAndAResumeFinishesOnlyTheRest) {
    start();
    sound->setMainSound(MainSound::SOUND_NO_RESULT);
    run(4000);
    sound->volumeHandler(0);
    EXPECT_TRUE(device->voices().empty());
    EXPECT_EQ(player().bgm("resultSound")->chudanFlg, 1);
    EXPECT_FALSE(player().bgm("resultSound")->holdsData());
    run(3000);
    sound->volumeHandler(1);
    EXPECT_DOUBLE_EQ(position("ResultSound"), 4000);
    // Stops at position 9999, one millisecond before the end, so the next run(1) pins down the
    // exact moment the track finishes.
    run(kMusicMs - 4000 - 1);
    EXPECT_TRUE(sounding("ResultSound"));
    run(1);
    EXPECT_FALSE(sounding("ResultSound"));
    EXPECT_EQ(player().bgm("resultSound")->playFlg, 0);
    run(kMusicMs);
    EXPECT_FALSE(sounding("ResultSound"));
    // Ended before an interruption: nothing comes back.
    sound->volumeHandler(0);
    sound->volumeHandler(1);
    EXPECT_TRUE(device->voices().empty());
}

TEST_F(Music, AResumedLoopingMusicFinishesItsPlayAndLoopsOn) {
    start();
    sound->setMainSound(MainSound::SOUND_NO_TITLE);
    run(5000);
    sound->volumeHandler(0);
    sound->volumeHandler(1);
    EXPECT_DOUBLE_EQ(position("TitleSound"), 5060);
    run(kMusicMs - 5060 + 200);
    // The tolerance is one frame at 24 per second, about 42 ms, which leaves room for the next
    // play to begin at a frame step.
    EXPECT_NEAR(position("TitleSound"), 60 + 200, 1000.0 / 24);
}

}  // namespace
}  // namespace zelko
