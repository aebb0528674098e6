/*
 * Gives the sound tests a complete sound side that runs without audio hardware or real time. SetUp
 * supplies silent data under each asset name in the sound table, start() builds a MainSound on the
 * fake host, and run() moves the clock and the frames together. The query helpers then read the
 * device's voices by asset name. start() has to come before player(), because `sound` is null
 * until then.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sound/main_sound.h"
#include "app/sound/sound_table.h"
#include "platform/runtime/runtime.h"
#include "platform/sound/null_audio_device.h"
#include "platform/sound/sound_system.h"

namespace zelko::testing {

// Keeps the stored setting in memory and logs each write, so a test can check the order of writes
// as well as the last value.
class FakeSoundHost : public SoundHost {
public:
    int32_t suspended = 0;
    int32_t stored = 0;
    std::vector<int32_t> writes;

    int32_t chudanFlg() const override { return suspended; }
    int32_t storedSoundNg() const override { return stored; }
    void storeSoundNg(int32_t value) override {
        stored = value;
        writes.push_back(value);
    }
};

// A runtime on a virtual clock, the null device and the game's registry over silent sounds of
// known length (1 frame = 1 ms): effects last kEffectMs, music kMusicMs.
class SoundFixture : public ::testing::Test {
protected:
    static constexpr int kEffectMs = 500;
    static constexpr int kMusicMs = 10000;

    // Must be declared before `runtime`: makeClock() fills it in while `runtime` is being built,
    // and a later declaration would reset it to null. The same holds for `device` and `system`.
    rt::VirtualClock* clock = nullptr;
    rt::Runtime runtime{makeClock()};
    rt::NullAudioDevice* device = nullptr;
    rt::SoundSystem system{makeDevice()};
    FakeSoundHost host;
    std::unique_ptr<MainSound> sound;

    void SetUp() override {
        for (const SoundEntry& e : soundTable()) {
            auto d = std::make_shared<rt::SoundData>();
            d->name = e.asset;
            d->sampleRate = 1000;
            d->samples.assign(e.music ? kMusicMs : kEffectMs, 0);
            system.provide(d);
        }
    }

    // Starts the entry object's sound side with the given stored setting, as start-up does.
    MainSound& start(int32_t storedSoundNg = 0) {
        host.stored = storedSoundNg;
        sound = std::make_unique<MainSound>(host);
        // Writes the setting back to the host, so `writes` already has one entry when a test
        // begins.
        sound->soundSet();
        return *sound;
    }

    // Runs frames at 24 per second for `ms` of virtual time.
    void run(double ms) {
        const double frame = 1000.0 / 24;
        double end = clock->nowMs() + ms;
        // Only whole frames that fit are stepped here; the rest is covered below. run(100) makes
        // two frames of 41.7 ms, then one at exactly 100, and run(10) makes just the last one.
        while (clock->nowMs() + frame <= end) {
            clock->advance(frame);
            runtime.runFrame();
        }
        clock->advanceTo(end);
        runtime.runFrame();
    }

    std::vector<rt::NullAudioDevice::VoiceInfo> voices(const std::string& asset) const {
        std::vector<rt::NullAudioDevice::VoiceInfo> out;
        for (const auto& v : device->voices())
            if (v.name == asset) out.push_back(v);
        return out;
    }
    bool sounding(const std::string& asset) const { return !voices(asset).empty(); }
    double position(const std::string& asset) const {
        auto v = voices(asset);
        // Expects exactly one voice; with none, the test fails and -1 is returned instead of
        // reading an empty list.
        EXPECT_EQ(v.size(), 1u) << asset;
        return v.empty() ? -1 : v[0].positionMs;
    }
    float gain(const std::string& asset) const {
        auto v = voices(asset);
        EXPECT_EQ(v.size(), 1u) << asset;
        return v.empty() ? -1 : v[0].gain;
    }
    MySoundManager& player() { return sound->soundMaster.sm; }

private:
    std::unique_ptr<rt::Clock> makeClock() {
        auto c = std::make_unique<rt::VirtualClock>();
        // The runtime takes ownership; this pointer only lets run() move the time.
        clock = c.get();
        return c;
    }
    std::unique_ptr<rt::AudioDevice> makeDevice() {
        auto d = std::make_unique<rt::NullAudioDevice>();
        device = d.get();
        return d;
    }
};

}  // namespace zelko::testing
