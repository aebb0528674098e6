/*
 * Runs the sound system on a null device whose clock is a plain number, so playback time moves
 * when a test assigns `now`. Positions follow that clock at once, while natural completion is
 * delivered by poll(), so the tests set the time first and poll afterwards. The last two tests do
 * without the fixture and cover the keeping of loaded sounds and the reading of WAV files from a
 * temporary folder.
 */
#include "platform/sound/sound_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/assets/asset_library.h"
#include "platform/sound/null_audio_device.h"
#include "platform/sound/sound_test_data.h"

namespace rt {
namespace {

using testing::silence;

class SoundSystemTest : public ::testing::Test {
protected:
    // Declaration order matters: make() runs while `sound` is being initialised and writes
    // `device`. Were `device` declared after `sound`, its own nullptr initialiser would run later
    // and wipe the pointer.
    double now = 0;
    NullAudioDevice* device = nullptr;
    SoundSystem sound{make()};

    // Ownership goes to the sound system; the raw pointer kept here lets tests look at the
    // device's voices while `sound` lives.
    std::unique_ptr<AudioDevice> make() {
        auto d = std::make_unique<NullAudioDevice>([this] { return now; });
        device = d.get();
        return d;
    }
};

TEST_F(SoundSystemTest, PositionsFollowTheClockAcrossPlaysFromTheOffset) {
    // Each play covers 60 to 1000 ms, so it lasts 940 ms and the three end together at 2820.
    auto ch = sound.play(silence("loop", 1000), 60, 3, 1.0);
    int completions = 0;
    ch->onComplete([&] { ++completions; });
    now = 500;
    EXPECT_DOUBLE_EQ(ch->position(), 560);
    now = 940 + 100;  // the second play started again from 60 ms
    // 1040 - 940 is 100 ms into the second play, plus the 60 ms offset.
    EXPECT_DOUBLE_EQ(ch->position(), 160);
    sound.poll();
    EXPECT_TRUE(ch->playing());
    now = 3 * 940 - 1;
    sound.poll();
    EXPECT_EQ(completions, 0);
    now = 3 * 940;
    sound.poll();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ch->playing());
    EXPECT_DOUBLE_EQ(ch->position(), 1000);
    sound.poll();
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundSystemTest, StopKeepsThePositionAndSendsNoCompletion) {
    auto a = sound.play(silence("a", 1000));
    auto b = sound.play(silence("b", 1000));
    bool completed = false;
    a->onComplete([&] { completed = true; });
    b->onComplete([&] { completed = true; });
    now = 300;
    a->stop();
    EXPECT_DOUBLE_EQ(a->position(), 300);
    now = 400;
    sound.stopAll();
    EXPECT_DOUBLE_EQ(b->position(), 400);
    // Far past both lengths, so a completion still pending for a stopped channel would show in
    // this poll.
    now = 5000;
    sound.poll();
    EXPECT_FALSE(completed);
    EXPECT_EQ(sound.playingCount(), 0u);
    EXPECT_TRUE(device->voices().empty());
}

TEST_F(SoundSystemTest, GainIsClampedToTheChannelRangeAndReachesTheDevice) {
    auto ch = sound.play(silence("g", 100), 0, 1, 2.0);
    ASSERT_EQ(device->voices().size(), 1u);
    EXPECT_FLOAT_EQ(device->voices()[0].gain, 2.0f);
    struct Case { double in, out; };
    // NaN compares false with everything and can slip through a simple clamp, so it has its own
    // case and must come out as 0.
    for (Case c : {Case{3.0, 2.5}, Case{-1, 0}, Case{std::nan(""), 0}, Case{0.4, 0.4}}) {
        ch->setGain(c.in);
        EXPECT_DOUBLE_EQ(ch->gain(), c.out) << c.in;
        EXPECT_FLOAT_EQ(device->voices()[0].gain, static_cast<float>(c.out)) << c.in;
    }
}

TEST_F(SoundSystemTest, ACompletionHandlerMayStartTheNextPlayback) {
    auto data = silence("once", 100);
    std::shared_ptr<SoundChannel> next;
    auto first = sound.play(data);
    // The handler calls play() from inside poll(), so the set of playing channels can grow while
    // it is being processed. The new channel starts at the current time and therefore still stands
    // at its offset.
    first->onComplete([&] { next = sound.play(data, 50); });
    now = 100;
    sound.poll();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->playing());
    EXPECT_DOUBLE_EQ(next->position(), 50);
}

TEST_F(SoundSystemTest, AnOffsetPastTheEndEndsAtTheNextPoll) {
    // Nothing is left to play from 80 ms in a 50 ms sound. Completion still waits for poll(),
    // which leaves time to attach the handler.
    auto ch = sound.play(silence("short", 50), 80);
    bool completed = false;
    ch->onComplete([&] { completed = true; });
    sound.poll();
    EXPECT_TRUE(completed);
}

TEST(SoundSystemAssets, ASoundIsReadOnceAndKeptWhenNothingHoldsIt) {
    SoundSystem sound(std::make_unique<NullAudioDevice>([] { return 0.0; }));
    // The returned shared pointer dies with this statement, so a live weak pointer proves that the
    // system itself holds the data.
    std::weak_ptr<const SoundData> music = sound.sound("NightSound");
    ASSERT_FALSE(music.expired());
    EXPECT_EQ(sound.sound("NightSound"), music.lock());
}

TEST(SoundSystemAssets, ReadsPcmWavAndNamesTheBrokenFile) {
    auto dir = std::filesystem::temp_directory_path() / "zelko_sound_test";
    std::filesystem::create_directories(dir / "sounds");
    {
        // 4 frames of 16-bit stereo at 8000 Hz.
        std::ofstream f(dir / "sounds" / "Beep.wav", std::ios::binary);
        auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) f.put(char(v >> (8 * i))); };
        auto u16 = [&](uint16_t v) { f.put(char(v)); f.put(char(v >> 8)); };
        // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data
        // header and 16 of samples.
        f.write("RIFF", 4); u32(36 + 16); f.write("WAVE", 4);
        f.write("fmt ", 4); u32(16); u16(1); u16(2); u32(8000); u32(8000 * 4); u16(4); u16(16);
        f.write("data", 4); u32(16);
        for (int16_t s : {0, 0, 16384, -16384, 32767, -32768, 0, 0}) u16(uint16_t(s));
    }
    AssetLibrary lib(dir);
    auto d = loadWav(lib.soundPath("Beep"), "Beep");
    EXPECT_EQ(d->channels, 2);
    EXPECT_EQ(d->frames(), 4);
    EXPECT_DOUBLE_EQ(d->durationMs(), 0.5);
    // Samples are interleaved and divided by 32768: 16384 gives 0.5 and -32768 gives exactly -1.
    EXPECT_FLOAT_EQ(d->samples[2], 0.5f);
    EXPECT_FLOAT_EQ(d->samples[5], -1.0f);

    std::ofstream(dir / "sounds" / "Broken.wav") << "RIFF nonsense";
    try {
        loadWav(lib.soundPath("Broken"), "Broken");
        FAIL() << "a damaged file loaded";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken"), std::string::npos);
    }
    EXPECT_THROW(loadWav(lib.soundPath("Missing"), "Missing"), AssetError);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rt
