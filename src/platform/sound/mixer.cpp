/*
 * Turns the playing voices into 16-bit stereo, one block a call. Each render adds every unfinished
 * voice to a float buffer through mix, drops the ended ones that were released, then limits and
 * converts the sum. A voice leaves the list only when both released and done: one that merely
 * ended keeps its id and final position until release, and one released early sounds on until its
 * fall is over.
 */
#include "platform/sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// A start that is not finite counts as 0 and one past the end becomes the end; 500 ms at 22050 Hz
// is frame 11025.
double startFrame(const SoundData& d, double startMs) {
    double f = std::isfinite(startMs) ? startMs * d.sampleRate / 1000.0 : 0.0;
    return std::clamp(f, 0.0, static_cast<double>(d.frames()));
}
}  // namespace

// At 44100 Hz the default edge is 88 frames and release_ about 0.99972, which takes the envelope
// down to 37% in 80 ms.
Mixer::Mixer(int sampleRate, double edgeMs)
    : rate_(sampleRate),
      edgeFrames_(static_cast<int>(std::lround(std::max(edgeMs, 0.0) * sampleRate / 1000))),
      release_(static_cast<float>(std::exp(-1000.0 / (kReleaseMs * sampleRate)))) {}

Mixer::VoiceId Mixer::start(std::shared_ptr<const SoundData> data, double startMs, int plays, float gain) {
    double from = startFrame(*data, startMs);
    VoiceId id = nextId_++;
    float edge = edgeFrames_ > 0 ? 0.0f : 1.0f;
    // Gain and target begin equal, so the edge alone shapes the start.
    voices_.push_back(Voice{id, std::move(data), from, from, std::max(plays, 1), gain, gain, false, edge, false});
    return id;
}

Mixer::Voice* Mixer::find(VoiceId id) {
    // Released voices are passed over, so a falling tail answers to no id. The pointer holds only
    // until voices_ next grows or shrinks.
    for (auto& v : voices_)
        if (v.id == id && !v.released) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const { return const_cast<Mixer*>(this)->find(id); }

void Mixer::setGain(VoiceId id, float gain) {
    if (auto* v = find(id)) v->target = gain;
}

double Mixer::positionMs(VoiceId id) const {
    const Voice* v = find(id);
    if (!v) return 0;
    return v->cursor * 1000.0 / v->data->sampleRate;
}

bool Mixer::finished(VoiceId id) const {
    const Voice* v = find(id);
    return !v || v->done;
}

void Mixer::letGo(Voice& v) {
    v.released = true;
    // Nothing left to fall from: an ended voice, or one that never rose.
    if (v.done || edgeFrames_ == 0 || v.edge <= 0) v.done = true;
}

void Mixer::release(VoiceId id) {
    if (auto* v = find(id)) letGo(*v);
    std::erase_if(voices_, [](const Voice& v) { return v.released && v.done; });
}

void Mixer::releaseAll() {
    for (auto& v : voices_)
        if (!v.released) letGo(v);
    std::erase_if(voices_, [](const Voice& v) { return v.released && v.done; });
}

void Mixer::mix(Voice& v, float* acc, int frames) {
    const SoundData& d = *v.data;
    const double end = static_cast<double>(d.frames());
    const double step = static_cast<double>(d.sampleRate) / rate_;
    const int16_t* s = d.samples.data();
    constexpr float scale = 1 / SoundData::kFullScale;
    const int ch = d.channels;
    // The whole gain range in kGainRampFrames, smaller changes sooner.
    const float glide = 2.5f / kGainRampFrames;
    const float edgeStep = edgeFrames_ > 0 ? 1.0f / static_cast<float>(edgeFrames_) : 1.0f;
    for (int i = 0; i < frames; ++i) {
        // The fall begins from whatever level the rise had reached, so an early release makes no
        // jump.
        if (v.released) {
            v.edge -= edgeStep;
            if (v.edge <= 0) {
                v.done = true;
                return;
            }
        } else if (v.edge < 1) {
            v.edge = std::min(v.edge + edgeStep, 1.0f);
        }
        if (v.gain != v.target) {
            float delta = v.target - v.gain;
            // Landing on the target once within a step prevents overshoot; a change of 1.0 takes
            // 26 frames.
            v.gain = std::fabs(delta) <= glide ? v.target : v.gain + std::copysign(glide, delta);
        }
        // The overshoot carries into the next play to keep loops in time: with end 100 and
        // loopStart 40, cursor 100.5 becomes 40.5. It repeats because one step can be longer than
        // a short play. A loopStart at the end leaves nothing to play, so the voice ends.
        while (v.cursor >= end) {
            if (--v.playsLeft <= 0 || v.loopStart >= end) {
                v.cursor = end;
                v.done = true;
                return;
            }
            v.cursor = v.loopStart + (v.cursor - end);
        }
        auto i0 = static_cast<int64_t>(v.cursor);
        // The last frame has no successor and is blended with itself, which keeps the read inside
        // the samples.
        int64_t i1 = std::min<int64_t>(i0 + 1, static_cast<int64_t>(end) - 1);
        auto t = static_cast<float>(v.cursor - static_cast<double>(i0));
        float l0 = s[i0 * ch] * scale, l1 = s[i1 * ch] * scale;
        float left = l0 + (l1 - l0) * t;
        float right = left;
        if (ch == 2) {
            float r0 = s[i0 * ch + 1] * scale, r1 = s[i1 * ch + 1] * scale;
            right = r0 + (r1 - r0) * t;
        }
        const float g = v.gain * v.edge;
        acc[2 * i] += left * g;
        acc[2 * i + 1] += right * g;
        v.cursor += step;
    }
}

void Mixer::limit(int frames) {
    for (int i = 0; i < frames; ++i) {
        float& l = acc_[2 * i];
        float& r = acc_[2 * i + 1];
        const float peak = std::max(std::fabs(l), std::fabs(r));
        // The envelope jumps up to a new peak but falls slowly. An infinite peak would never decay
        // and would mute everything after it, so it is left out.
        if (std::isfinite(peak)) envelope_ = std::max(envelope_ * release_, peak);
        if (envelope_ > kCeiling) {
            // One gain for both channels keeps the stereo balance; an envelope of 1.78 halves
            // them.
            const float gain = kCeiling / envelope_;
            l *= gain;
            r *= gain;
        }
    }
}

void Mixer::render(int16_t* out, int frames) {
    acc_.assign(static_cast<size_t>(frames) * kChannels, 0.0f);
    for (auto& v : voices_)
        if (!v.done) mix(v, acc_.data(), frames);
    std::erase_if(voices_, [](const Voice& v) { return v.released && v.done; });
    limit(frames);
    for (size_t i = 0; i < acc_.size(); ++i) {
        // The limiter keeps the sum within the ceiling; the clamp only guards against NaN
        // and rounding.
        float x = std::isnan(acc_[i]) ? 0.0f : std::clamp(acc_[i], -kCeiling, kCeiling);
        out[i] = static_cast<int16_t>(std::lrint(x * 32767.0f));
    }
}

}  // namespace rt
