#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/audio_device.h"

namespace rt {

// The float mixer behind the desktop device: voices at any rate, mono or stereo, resampled
// linearly to the output rate, summed with their gains and clipped to 16-bit stereo. A voice
// starts at its gain; later changes glide (the whole range in kGainRampFrames) so that mutes and
// fade steps do not click.
// Not thread-safe: the device serialises calls against its audio thread.
class Mixer {
public:
    using VoiceId = AudioDevice::VoiceId;
    static constexpr int kChannels = 2;
    static constexpr int kGainRampFrames = 64;

    explicit Mixer(int sampleRate = 44100) : rate_(sampleRate) {}
    int sampleRate() const { return rate_; }

    VoiceId start(std::shared_ptr<const SoundData> data, double startMs, int plays, float gain);
    void setGain(VoiceId id, float gain);
    double positionMs(VoiceId id) const;
    bool finished(VoiceId id) const;
    void release(VoiceId id);
    void releaseAll() { voices_.clear(); }
    size_t voiceCount() const { return voices_.size(); }

    // Fills `frames` interleaved stereo frames, advancing every voice.
    void render(int16_t* out, int frames);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const SoundData> data;
        double cursor;      // source frame
        double loopStart;   // source frame each play starts from
        int playsLeft;
        float gain;    // now
        float target;  // where the gain is gliding to
        bool done;
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void mix(Voice& v, float* acc, int frames);

    int rate_;
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
    std::vector<float> acc_;
};

}  // namespace rt
