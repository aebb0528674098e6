#include "platform/sound/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace rt {
namespace {

// A level of full scale as a sample.
int16_t pcm(double level) {
    return static_cast<int16_t>(std::lround(std::clamp(level * SoundData::kFullScale, -32768.0, 32767.0)));
}

std::shared_ptr<const SoundData> constant(float value, int frames, int rate = 44100, int channels = 1) {
    auto d = std::make_shared<SoundData>();
    d->name = "dc";
    d->sampleRate = rate;
    d->channels = channels;
    d->samples.assign(static_cast<size_t>(frames) * channels, pcm(value));
    return d;
}

// Without the start's rise and the release's fall, sums and gains are exact from the first frame.
constexpr double kNoEdges = 0;

std::shared_ptr<const SoundData> sine(double hz, float amplitude, int frames, int channels = 1) {
    auto d = std::make_shared<SoundData>();
    d->channels = channels;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            d->samples.push_back(pcm(amplitude * std::sin(2 * 3.14159265358979 * hz * i / 44100)));
    return d;
}

int peakOf(const std::vector<int16_t>& out) {
    int peak = 0;
    for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(Mixer, QuietSumsPassUnchangedAndLoudOnesStayAtTheCeiling) {
    const int ceiling = static_cast<int>(std::lrint(Mixer::kCeiling * 32767));
    Mixer mixer(44100, kNoEdges);
    mixer.start(constant(0.8f, 256), 0, 1, 1.0f);
    mixer.start(constant(0.8f, 256), 0, 1, 1.0f);
    mixer.start(constant(-0.9f, 256, 44100, 2), 0, 1, 2.5f);  // alone would be -2.25
    std::vector<int16_t> out(2 * 64);
    mixer.render(out.data(), 64);
    // 0.8 + 0.8 - 2.25 = -0.65: the sum counts, not its parts.
    EXPECT_NEAR(out[0], -0.65 * 32767, 2);

    Mixer loud(44100, kNoEdges);
    loud.start(constant(0.8f, 256), 0, 1, 1.5f);
    loud.start(constant(0.2f, 44100), 0, 1, 1.0f);
    loud.render(out.data(), 64);
    for (int16_t s : out) EXPECT_NEAR(s, ceiling, 1);  // 1.4 turned down, not clipped
    // Once the loud part ends, the rest comes back to its own level over the release.
    std::vector<int16_t> after(2 * 13230);
    loud.render(after.data(), 193);
    EXPECT_LT(after[2 * 192], 0.15 * 32767);
    loud.render(after.data(), 13230);
    EXPECT_NEAR(after.back(), 0.2 * 32767, 2);
}

// The loudest the game can get: a full-scale music and five effects (as many as the player lets
// sound at once) at the registered gains of the loudest effects, all starting together and
// again a little later.
TEST(Mixer, AMusicAndFiveLoudEffectsAtOnceNeverReachFullScale) {
    Mixer mixer;  // with its edges, as the device runs it
    mixer.start(sine(220, 1.0f, 88200, 2), 0, 1, 1.0f);
    const float gains[] = {2.0f, 2.0f, 1.5f, 2.5f, 1.0f};
    for (int i = 0; i < 5; ++i) mixer.start(sine(330 + 110 * i, 0.95f, 22050), 0, 1, gains[i]);
    std::vector<int16_t> out(2 * 44100);
    mixer.render(out.data(), 22050);
    for (int i = 0; i < 5; ++i) mixer.start(sine(990 - 110 * i, 0.95f, 8820), 0, 1, gains[i]);
    mixer.render(out.data() + 2 * 22050, 22050);
    const int peak = peakOf(out);
    EXPECT_LT(peak, 32767);
    EXPECT_LE(peak, std::lrint(Mixer::kCeiling * 32767) + 1);
    EXPECT_GT(peak, 0.8 * Mixer::kCeiling * 32767);  // turned down, not silenced
}

TEST(Mixer, GainAboveOneScalesTheSignal) {
    Mixer mixer(44100, kNoEdges);
    auto id = mixer.start(constant(0.2f, 256), 0, 1, 2.5f);
    std::vector<int16_t> out(2 * 16);
    mixer.render(out.data(), 16);
    EXPECT_NEAR(out[0], 0.5 * 32767, 2);
    // A change glides instead of jumping, and arrives within the ramp.
    mixer.setGain(id, 0.0f);
    std::vector<int16_t> ramp(2 * Mixer::kGainRampFrames);
    mixer.render(ramp.data(), Mixer::kGainRampFrames);
    EXPECT_GT(ramp[0], 0.45 * 32767);
    EXPECT_LT(ramp[0], 0.5 * 32767);
    for (int i = 1; i < Mixer::kGainRampFrames; ++i) EXPECT_LE(ramp[2 * i], ramp[2 * i - 2]);
    EXPECT_EQ(ramp.back(), 0);
    mixer.render(out.data(), 16);
    EXPECT_EQ(out[0], 0);
    EXPECT_FALSE(mixer.finished(id));
}

TEST(Mixer, PlaysFromTheOffsetTheGivenNumberOfTimes) {
    // 100 frames at 1000 Hz = 100 ms; the mixer runs at 1000 Hz too, so one frame is 1 ms.
    auto d = std::make_shared<SoundData>();
    d->sampleRate = 1000;
    for (int i = 0; i < 100; ++i) d->samples.push_back(pcm(i / 200.0));
    Mixer mixer(1000, kNoEdges);
    auto id = mixer.start(d, 60, 3, 1.0f);
    std::vector<int16_t> out(2 * 40);
    mixer.render(out.data(), 40);
    EXPECT_NEAR(out[0], 60 / 200.0 * 32767, 2);   // starts at 60 ms
    EXPECT_NEAR(out[2 * 39], 99 / 200.0 * 32767, 2);
    EXPECT_DOUBLE_EQ(mixer.positionMs(id), 100);  // at the end of play 1
    mixer.render(out.data(), 1);
    EXPECT_NEAR(out[0], 60 / 200.0 * 32767, 2);   // play 2 again from 60 ms
    std::vector<int16_t> rest(2 * 100);
    mixer.render(rest.data(), 100);
    EXPECT_TRUE(mixer.finished(id));
    EXPECT_NEAR(rest[2 * 78], 99 / 200.0 * 32767, 2);  // the third play's last frame
    EXPECT_EQ(rest[2 * 79], 0);
    mixer.release(id);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(Mixer, ResamplesAndSpreadsMonoToBothSides) {
    Mixer mixer(44100, kNoEdges);
    auto d = std::make_shared<SoundData>();
    d->sampleRate = 22050;
    d->samples = {0, pcm(0.5), pcm(0.5), pcm(0.5)};
    auto id = mixer.start(d, 0, 1, 1.0f);
    std::vector<int16_t> out(2 * 3);
    mixer.render(out.data(), 3);
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[2], 0.25 * 32767, 2);  // halfway between the first two samples
    EXPECT_EQ(out[2], out[3]);
    EXPECT_NEAR(mixer.positionMs(id), 1.5 * 1000.0 / 22050, 1e-9);
}

// A music begins on the sample where its loop wraps and a stop cuts it anywhere: without edges
// either jumps from or to silence and clicks.
TEST(Mixer, VoicesRiseFromSilenceAndFallToItAfterTheirRelease) {
    Mixer mixer;
    const int edge = mixer.edgeFrames();
    ASSERT_EQ(edge, 88);  // 2 ms at 44100 Hz
    auto id = mixer.start(constant(0.5f, 4096), 0, 1, 1.0f);
    std::vector<int16_t> rise(2 * edge);
    mixer.render(rise.data(), edge);
    EXPECT_LT(rise[0], 0.5 * 32767 / edge + 2);
    for (int i = 1; i < edge; ++i) EXPECT_GT(rise[2 * i], rise[2 * i - 2]);
    EXPECT_NEAR(rise.back(), 0.5 * 32767, 2);

    double at = mixer.positionMs(id);
    mixer.release(id);
    // The id is gone at once; only the tail still sounds, from where the voice was.
    EXPECT_TRUE(mixer.finished(id));
    EXPECT_EQ(mixer.positionMs(id), 0);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    std::vector<int16_t> fall(2 * (edge + 4));
    mixer.render(fall.data(), edge + 4);
    EXPECT_LT(fall[0], 0.5 * 32767);
    EXPECT_GT(fall[0], 0.45 * 32767);
    for (int i = 1; i < edge; ++i) EXPECT_LE(fall[2 * i], fall[2 * i - 2]);
    for (int i = edge - 1; i < edge + 4; ++i) EXPECT_EQ(fall[2 * i], 0);
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_GT(at, 0);

    // Stopping everything fades every voice the same way; one that never sounded goes at once.
    mixer.start(constant(0.5f, 4096), 0, 1, 1.0f);
    mixer.render(rise.data(), edge);
    mixer.start(constant(0.5f, 4096), 0, 1, 1.0f);
    mixer.releaseAll();
    EXPECT_EQ(mixer.voiceCount(), 1u);
    mixer.render(fall.data(), edge + 4);
    EXPECT_GT(fall[0], 0.45 * 32767);
    EXPECT_EQ(fall[2 * (edge + 3)], 0);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
}  // namespace rt
