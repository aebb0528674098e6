/*
 * Plays one sound through at most one channel at a time. start() picks the position and play
 * count, play() loads the data if it is not held and opens the channel, and the channel's
 * completion leads to onPlaysEnded(), which starts again until `loops` plays are done. The volume
 * is worked out from mute flag, fade and level on demand, so a change reaches an open channel only
 * through applyVolume().
 */
#include "app/sound/my_sound.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/asset_library.h"
#include "platform/base/int32.h"
#include "platform/base/trace.h"
#include "platform/runtime/runtime.h"
#include "platform/sound/sound_system.h"

namespace zelko {

namespace {
uint64_t g_startSeq = 0;
}

MySound::MySound(std::string name, std::string assetName, double startMs, int32_t plays, double volume)
    : namae(std::move(name)),
      asset(std::move(assetName)),
      defVol(std::min(volume, kMaxVolume)),
      startTime(startMs),
      loops(std::max(plays, 1)) {}

MySound::~MySound() = default;

double MySound::fadeBase() const {
    if (fadeFlg == 0 || fadeVolumes.empty()) return defVol;
    return fadeVolumes[static_cast<size_t>(std::clamp(fadeStep, 0, fadeSteps))];
}

double MySound::volume() const { return offFlg == 1 ? 0.0 : fadeBase() * level; }

void MySound::applyVolume() {
    if (channel_) channel_->setGain(volume());
}

void MySound::play(double fromMs, int32_t plays) {
    auto& system = rt::SoundSystem::current();
    if (channel_) channel_->stop();
    channel_.reset();
    if (!data_) {
        // A missing sound is a build fault: it is traced and the game plays on without it.
        try {
            data_ = system.sound(asset);
        } catch (const rt::AssetError& e) {
            // The data is still null here, so a later start tries the load again.
            rt::trace(e.what());
            playFlg = 0;
            return;
        }
    }
    channelPlays_ = plays;
    channel_ = system.play(data_, fromMs, plays, volume());
    channel_->onComplete([this] { onPlaysEnded(); });
    playFlg = 1;
    lastPlayTime = static_cast<double>(rt::Runtime::current().clock().unixMs());
    startSeq = ++g_startSeq;
}

void MySound::start(bool resuming) {
    if (resuming) {
        // The interrupted play is finished alone and onPlaysEnded() starts the rest from
        // startTime: with loops 3, one play from chudan_position, then two whole ones.
        play(chudan_position, 1);
    } else {
        // At least one play, because loop_cnt stays at loops or above after a natural end.
        play(startTime, std::max(loops - loop_cnt, 1));
    }
}

// The channel plays several plays back to back; its end is the end of the last of them.
void MySound::onPlaysEnded() {
    loop_cnt += channelPlays_;
    channel_.reset();
    if (loop_cnt >= loops) {
        playFlg = 0;
        return;
    }
    start(false);
}

void MySound::stop() {
    playFlg = 0;
    chudanFlg = 0;
    loop_cnt = 0;
    fadeFlg = 0;
    fadeVolumes.clear();
    if (channel_) {
        chudan_position = rt::toInt32(channel_->position());
        channel_->stop();
        channel_.reset();
    }
    data_.reset();
}

void MySound::interrupt() {
    if (chudanFlg == 1) return;
    if (playFlg != 1) {
        stop();
        return;
    }
    // stop() clears the fade and chudanFlg, so the fade is put aside before it and both are set
    // after it.
    auto flg = fadeFlg;
    auto steps = fadeSteps;
    auto step = fadeStep;
    auto volumes = std::move(fadeVolumes);
    auto slice = fadeSlice;
    stop();
    chudanFlg = 1;
    fadeFlg = flg;
    fadeSteps = steps;
    fadeStep = step;
    fadeVolumes = std::move(volumes);
    fadeSlice = slice;
}

void MySound::resume() {
    if (chudanFlg != 1) return;
    chudanFlg = 0;
    loop_cnt = 0;
    start(true);
}

void MySound::setMuted(bool muted) {
    offFlg = muted ? 1 : 0;
    applyVolume();
}

// A fade has msec / 100 steps; fadeVolumes[i] is the volume after step i (index 0: the start).
void MySound::beginFadeIn(int32_t msec) {
    fadeSteps = msec / 100;
    fadeVolumes.clear();
    if (fadeSteps < 1) {
        fadeFlg = 0;
        return;
    }
    // For 1000 ms and a defVol of 1 this gives 11 values: 0, 0.1 and so on up to 1.
    for (int32_t i = 0; i <= fadeSteps; ++i) fadeVolumes.push_back(defVol * i / fadeSteps);
    fadeFlg = 2;
    fadeStep = 0;
    fadeSlice = static_cast<int64_t>(std::floor(startTime / 100));
}

void MySound::beginFadeOut(int32_t msec) {
    // Read before the old fade is cleared, so a fade-out begun during a fade-in goes down from the
    // volume reached.
    double from = fadeBase();
    fadeSteps = msec / 100;
    fadeVolumes.clear();
    for (int32_t i = 0; i <= std::max(fadeSteps, 0); ++i)
        fadeVolumes.push_back(fadeSteps > 0 ? from * (fadeSteps - i) / fadeSteps : 0.0);
    fadeFlg = 1;
    fadeStep = 0;
    // An interrupted music goes on from where it stopped.
    double at = channel_ ? channel_->position() : chudan_position;
    fadeSlice = static_cast<int64_t>(std::floor(at / 100));
}

bool MySound::stepFade() {
    if (fadeFlg == 0 || playFlg != 1 || !channel_) return false;
    auto slice = static_cast<int64_t>(std::floor(channel_->position() / 100));
    // Playback position is the clock: a paused position holds the fade, and a jump over several
    // slices still moves it one step.
    if (slice == fadeSlice) return false;
    fadeSlice = slice;
    ++fadeStep;
    applyVolume();
    if (fadeStep < fadeSteps) return false;
    // A finished fade-out stays at its last value, 0, until the caller stops the sound; a finished
    // fade-in is dropped so that defVol applies.
    if (fadeFlg == 1) return true;
    fadeFlg = 0;
    fadeVolumes.clear();
    applyVolume();
    return false;
}

}  // namespace zelko
