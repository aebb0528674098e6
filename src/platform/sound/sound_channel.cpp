/*
 * Forwards gain and position to the device voice while system_ is set, and answers from its own
 * fields once detach has cleared it, after which stop does nothing.
 */
#include "platform/sound/sound_channel.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/sound_system.h"

namespace rt {

SoundChannel::SoundChannel(SoundSystem& system, AudioDevice::VoiceId voice, double gain)
    : system_(&system), voice_(voice), gain_(clampGain(gain)) {}

SoundChannel::~SoundChannel() { stop(); }

// NaN is tested first because clamp would let it through; positive infinity becomes kMaxGain.
double SoundChannel::clampGain(double gain) { return std::isnan(gain) ? 0.0 : std::clamp(gain, 0.0, kMaxGain); }

double SoundChannel::position() const { return system_ ? system_->device().positionMs(voice_) : lastPosition_; }

void SoundChannel::setGain(double gain) {
    gain_ = clampGain(gain);
    if (system_) system_->device().setGain(voice_, static_cast<float>(gain_));
}

void SoundChannel::stop() {
    if (system_) system_->stopChannel(*this);
}

void SoundChannel::detach(double finalPosition) {
    lastPosition_ = finalPosition;
    system_ = nullptr;
}

}  // namespace rt
