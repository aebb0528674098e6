/*
 * Simulates playback by arithmetic: start stores the offset, the plays and a clock reading, and
 * positions and ends are worked out from the clock whenever asked. Nothing advances or removes a
 * voice by itself. A finished one stays listed until it is released.
 */
#include "platform/sound/null_audio_device.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"

namespace rt {

// The runtime is looked up at each reading, so the device can be made before one exists.
NullAudioDevice::NullAudioDevice()
    : now_([] { return Runtime::exists() ? Runtime::current().clock().nowMs() : 0.0; }) {}

AudioDevice::VoiceId NullAudioDevice::start(std::shared_ptr<const SoundData> data, double startMs, int plays,
                                            float gain) {
    double length = data->durationMs();
    double offset = std::isfinite(startMs) ? std::clamp(startMs, 0.0, length) : 0.0;
    VoiceId id = nextId_++;
    voices_[id] = Voice{std::move(data), offset, std::max(plays, 1), gain, now_()};
    return id;
}

void NullAudioDevice::setGain(VoiceId id, float gain) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.gain = gain;
}

std::pair<double, double> NullAudioDevice::progress(const Voice& v) const {
    return {now_() - v.startedAt, v.data->durationMs() - v.offsetMs};
}

bool NullAudioDevice::finished(VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return true;
    auto [played, playLength] = progress(it->second);
    // A 1000 ms sound started at 400 with 2 plays finishes after 1200 ms.
    return playLength <= 0 || played >= playLength * it->second.plays;
}

double NullAudioDevice::positionMs(VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return 0;
    const Voice& v = it->second;
    // Checking finished first keeps a zero play length out of fmod. In that example, 700 ms after
    // the start gives position 500.
    if (finished(id)) return v.data->durationMs();
    auto [played, playLength] = progress(v);
    return v.offsetMs + std::fmod(played, playLength);
}

std::vector<NullAudioDevice::VoiceInfo> NullAudioDevice::voices() const {
    std::vector<VoiceInfo> out;
    for (const auto& [id, v] : voices_) out.push_back({v.data->name, positionMs(id), v.gain, finished(id)});
    return out;
}

}  // namespace rt
