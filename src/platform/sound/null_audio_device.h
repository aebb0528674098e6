#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sound/audio_device.h"

namespace rt {

// A device that makes no sound: positions and ends follow a clock, so a test that moves the
// virtual clock hears (and can probe) exactly what the desktop would play.
class NullAudioDevice final : public AudioDevice {
public:
    // Reads the current runtime's clock (0 while there is no runtime).
    NullAudioDevice();
    explicit NullAudioDevice(std::function<double()> nowMs) : now_(std::move(nowMs)) {}

    VoiceId start(std::shared_ptr<const SoundData> data, double startMs, int plays, float gain) override;
    void setGain(VoiceId id, float gain) override;
    double positionMs(VoiceId id) const override;
    bool finished(VoiceId id) const override;
    void release(VoiceId id) override { voices_.erase(id); }
    void releaseAll() override { voices_.clear(); }

    // What is sounding, for probes.
    struct VoiceInfo {
        std::string name;
        double positionMs;
        float gain;
        bool finished;
    };
    std::vector<VoiceInfo> voices() const;

private:
    struct Voice {
        std::shared_ptr<const SoundData> data;
        double offsetMs;
        int plays;
        float gain;
        double startedAt;
    };
    // Milliseconds played since the start and the length of one play.
    std::pair<double, double> progress(const Voice& v) const;

    std::function<double()> now_;
    VoiceId nextId_ = 1;
    std::map<VoiceId, Voice> voices_;
};

}  // namespace rt
