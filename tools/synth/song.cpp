/*
 * Renders each track dry into one mono scratch buffer, runs its echo there, then pans it into the
 * left and right mix and into a mono send that feeds a single reverb. The order matters: echo
 * repeats reach the reverb because they are added before the send, and a loop's tail is folded
 * back before the offset filter runs across the seam. Peak scaling comes last, on the samples that
 * are returned.
 */
#include "song.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "voice.h"

namespace synth {

namespace {

// Room after the last beat for releases, echoes and reverb; whatever would ring longer is cut off.
constexpr double kTailSeconds = 4.0;

// Feedback echo on a mono buffer: the dry signal plus `mix` of the repeats.
void applyEcho(std::vector<float>& x, const Instrument& in, int rate) {
    auto d = static_cast<size_t>(in.echoTime * rate);
    if (d == 0 || in.echoMix <= 0) return;
    std::vector<float> wet(x.size(), 0.0f);
    // The first repeat enters at full level and each later one is scaled by the feedback: feedback
    // 0.5 and mix 0.4 give 0.4, 0.2, 0.1. x stays dry until this loop is done, so mixed-in repeats
    // are not echoed again.
    for (size_t n = d; n < x.size(); ++n) wet[n] = x[n - d] + static_cast<float>(in.echoFeedback) * wet[n - d];
    for (size_t n = 0; n < x.size(); ++n) x[n] += static_cast<float>(in.echoMix) * wet[n];
}

// A small Schroeder-Moorer reverb: eight damped combs and four all-passes per side.
class Reverb {
public:
    // Room 0 to 1 maps to feedback 0.7 to 0.98, below 1 so that the combs die away; 0.6 gives
    // 0.868.
    Reverb(int rate, double room, double damp) : feedback_(0.7 + 0.28 * room), damp_(0.4 * damp) {
        static const std::array<int, 8> combs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const std::array<int, 4> passes{556, 441, 341, 225};
        double scale = rate / 44100.0;
        for (int side = 0; side < 2; ++side) {
            // Lengths are frames at 44100 Hz, so 1116 becomes 558 at 22050. The second side's
            // lines are 23 frames longer, which makes the two outputs differ for the same mono
            // input.
            for (int c : combs) comb_[side].push_back(Line(static_cast<size_t>((c + 23 * side) * scale)));
            for (int p : passes) pass_[side].push_back(Line(static_cast<size_t>((p + 23 * side) * scale)));
        }
    }
    void run(float in, float& left, float& right) {
        float x = in * 0.015f;
        float* outs[2] = {&left, &right};
        for (int side = 0; side < 2; ++side) {
            float acc = 0;
            for (auto& c : comb_[side]) {
                float y = c.buf[c.pos];
                // A one-pole low-pass in the feedback path: high frequencies lose more on each
                // trip round the comb.
                c.store = static_cast<float>(y * (1 - damp_) + c.store * damp_);
                c.buf[c.pos] = x + static_cast<float>(feedback_) * c.store;
                c.pos = (c.pos + 1) % c.buf.size();
                acc += y;
            }
            for (auto& p : pass_[side]) {
                float b = p.buf[p.pos];
                p.buf[p.pos] = acc + b * 0.5f;
                p.pos = (p.pos + 1) % p.buf.size();
                acc = b - acc;
            }
            *outs[side] = acc;
        }
    }

private:
    struct Line {
        // At least one frame, as run() takes pos modulo the size.
        explicit Line(size_t n) : buf(std::max<size_t>(n, 1), 0.0f) {}
        std::vector<float> buf;
        size_t pos = 0;
        float store = 0;
    };
    double feedback_, damp_;
    std::array<std::vector<Line>, 2> comb_;
    std::array<std::vector<Line>, 2> pass_;
};

}  // namespace

Audio renderSong(const Song& song) {
    const int rate = song.rate;
    const double spb = 60.0 / song.tempo;
    double beats = song.beats;
    if (beats <= 0)
        for (const Track& t : song.tracks) beats = std::max(beats, t.endBeat);
    const auto intro = static_cast<size_t>(std::lround(song.intro * rate));
    const auto body = static_cast<size_t>(std::lround(beats * spb * rate));
    const size_t total = intro + body + static_cast<size_t>(kTailSeconds * rate);

    std::vector<float> left(total, 0.0f), right(total, 0.0f), send(total, 0.0f);
    std::vector<float> track(total);
    unsigned index = 0;
    for (const Track& t : song.tracks) {
        const Instrument& in = song.instruments.at(t.instrument);
        std::fill(track.begin(), track.end(), 0.0f);
        // The seed depends on the song's seed and the track's position, so a render repeats
        // exactly and tracks do not share one noise sequence.
        Rng rng(song.seed * 7919u + ++index);
        for (const NoteEvent& e : t.notes) {
            auto start = static_cast<int64_t>(intro) + std::llround(e.beat * spb * rate);
            renderNote(in, e.freqs, e.velocity, e.beats * spb * in.gate, rate, start, track, rng);
        }
        applyEcho(track, in, rate);
        // Equal-power pan: centre gives both sides 0.707, -1 gives left 1 and right 0.
        double angle = (std::clamp(in.pan, -1.0, 1.0) + 1.0) * 0.25 * 3.14159265358979323846;
        auto gl = static_cast<float>(std::cos(angle)), gr = static_cast<float>(std::sin(angle));
        auto rs = static_cast<float>(in.reverb);
        for (size_t n = 0; n < total; ++n) {
            left[n] += track[n] * gl;
            right[n] += track[n] * gr;
            send[n] += track[n] * rs;
        }
    }
    if (song.reverbWet > 0) {
        Reverb reverb(rate, song.reverbRoom, song.reverbDamp);
        auto wet = static_cast<float>(song.reverbWet * 3.0);
        for (size_t n = 0; n < total; ++n) {
            float l, r;
            reverb.run(send[n], l, r);
            left[n] += l * wet;
            right[n] += r * wet;
        }
    }

    size_t length = intro + body;
    if (song.loop && body > 0) {
        for (size_t n = length; n < total; ++n) {
            // A body shorter than the tail takes several laps: a 1 s body has the 4 s tail added
            // onto it in four layers. The intro receives none of it.
            size_t to = intro + (n - length) % body;
            left[to] += left[n];
            right[to] += right[n];
        }
    } else {
        // Ends where the tail falls 60 dB below the loudest sample.
        float loudest = 0;
        for (size_t n = 0; n < total; ++n) loudest = std::max({loudest, std::fabs(left[n]), std::fabs(right[n])});
        float floor = 1e-3f * loudest;
        size_t last = total;
        while (last > length && std::max(std::fabs(left[last - 1]), std::fabs(right[last - 1])) < floor) --last;
        length = last;
    }
    left.resize(length);
    right.resize(length);

    // Take out any offset the waves left, then set the peak. A loop's filter starts from the
    // state it has at the loop's end (one silent pass over the body first), so that the wrap
    // from the last sample back to the first beat carries on without a step.
    const size_t from = song.loop ? intro : 0;
    for (auto* ch : {&left, &right}) {
        double x1 = 0, y1 = 0;
        auto filter = [&](bool write) {
            for (size_t n = from; n < length; ++n) {
                double x = (*ch)[n];
                // Passes changes and lets a constant level decay; the corner is about 3.5 Hz at
                // 44100 Hz.
                double y = x - x1 + 0.9995 * y1;
                x1 = x;
                y1 = y;
                if (write) (*ch)[n] = static_cast<float>(y);
            }
        };
        if (song.loop) filter(false);
        filter(true);
    }
    if (!song.loop) {
        // A 5 ms fade, 220 frames at 44100 Hz; k = 0 is the last sample and gets gain 0, so the
        // sound ends without a click.
        size_t fade = std::min<size_t>(length, static_cast<size_t>(rate / 200));
        for (size_t k = 0; k < fade; ++k) {
            float g = static_cast<float>(k) / static_cast<float>(fade);
            left[length - 1 - k] *= g;
            right[length - 1 - k] *= g;
        }
    }

    Audio out;
    out.rate = rate;
    out.channels = song.stereo ? 2 : 1;
    out.samples.reserve(length * static_cast<size_t>(out.channels));
    for (size_t n = 0; n < length; ++n) {
        if (song.stereo) {
            out.samples.push_back(left[n]);
            out.samples.push_back(right[n]);
        } else {
            out.samples.push_back(0.5f * (left[n] + right[n]));
        }
    }
    // Measured after the mono mix-down, so the peak holds for the output itself. Silence is left
    // alone, which avoids a division by zero.
    float peak = 0;
    for (float v : out.samples) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (float& v : out.samples) v *= static_cast<float>(song.peak) / peak;
    return out;
}

}  // namespace synth
