#pragma once
#include <functional>
#include <memory>

#include "platform/sound/audio_device.h"

namespace rt {

class SoundSystem;

// One playback started by SoundSystem::play. Its gain runs from 0 to 2.5; its position is
// milliseconds into the sound and stays where it was once the playback stops or ends. The
// completion handler runs from SoundSystem::poll after the last play ends, never on stop.
class SoundChannel {
public:
    static constexpr double kMaxGain = 2.5;

    SoundChannel(SoundSystem& system, AudioDevice::VoiceId voice, double gain);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    double position() const;
    double gain() const { return gain_; }
    void setGain(double gain);
    bool playing() const { return system_ != nullptr; }
    void stop();
    void onComplete(std::function<void()> handler) { onComplete_ = std::move(handler); }

    static double clampGain(double gain);

private:
    friend class SoundSystem;
    // Called by the system: the voice is gone (stopped, ended or the system went away).
    void detach(double finalPosition);

    SoundSystem* system_;
    AudioDevice::VoiceId voice_;
    double gain_;
    double lastPosition_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace rt
