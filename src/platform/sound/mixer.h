#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/audio_device.h"

namespace rt {

// The float mixer behind the desktop device: voices at any rate, mono or stereo, resampled
// linearly to the output rate, summed with their gains and put out as 16-bit stereo. Gain
// changes glide (the whole range in kGainRampFrames) so that mutes and fade steps do not click.
// A voice also rises from silence as it starts and falls to silence once released, over
// `edgeMs`, because a music or a resumed sound seldom begins or stops on a zero sample; a
// released voice is gone for its id at once, only its tail still sounds.
// The sum goes through a limiter on the master bus: a music and five effects at gains up to
// 2.5 add up far past full scale, so wherever the sum's peak passes kCeiling the whole output
// is turned down at once to keep it at kCeiling, and comes back over kReleaseMs. Sums below
// kCeiling pass unchanged, and nothing ever clips.
// Not thread-safe: the device serialises calls against its audio thread.
class Mixer {
public:
    using VoiceId = AudioDevice::VoiceId;
    static constexpr int kChannels = 2;
    static constexpr int kGainRampFrames = 64;
    static constexpr double kEdgeMs = 2;
    static constexpr float kCeiling = 0.89f;  // about -1 dB of full scale
    static constexpr double kReleaseMs = 80;

    explicit Mixer(int sampleRate = 44100, double edgeMs = kEdgeMs);
    int sampleRate() const { return rate_; }

    VoiceId start(std::shared_ptr<const SoundData> data, double startMs, int plays, float gain);
    void setGain(VoiceId id, float gain);
    double positionMs(VoiceId id) const;
    bool finished(VoiceId id) const;
    void release(VoiceId id);
    void releaseAll();
    // Voices that still sound or hold an id, released tails included.
    size_t voiceCount() const { return voices_.size(); }
    // Output frames of a start's rise and a release's fall; 0 without edges.
    int edgeFrames() const { return edgeFrames_; }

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
        float edge;      // 0 silent to 1 full: the start's rise and the release's fall
        bool released;   // only the fall is left
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void mix(Voice& v, float* acc, int frames);
    void letGo(Voice& v);
    void limit(int frames);

    int rate_;
    int edgeFrames_;
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
    std::vector<float> acc_;
    float release_;       // the limiter's envelope falls by this factor a frame
    float envelope_ = 0;  // the recent peak of the sum, falling at the release rate
};

}  // namespace rt
