/*
 * Builds notes sample by sample and adds them to a buffer, so overlapping notes mix. For each
 * frequency, time sets the pitch, the pitch steps the oscillator phases, and their sum goes
 * through filter, saturation and envelope in that order. Phases and filter state start afresh for
 * each frequency, while the noise source is the caller's and carries on from note to note, so
 * reordering notes can change the noise they get.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Band-limits the steps of saw and pulse waves.
double polyBlep(double t, double dt) {
    // Within one step dt of the wrap the jump is bent into a curve. The correction is -1 at t = 0
    // and nears +1 just below t = 1, so a saw, which subtracts it, meets at 0 from both sides.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Wave w, double phase, double dt, double duty) {
    switch (w) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Saw: return 2 * phase - 1 - polyBlep(phase, dt);
        case Wave::Square: duty = 0.5; [[fallthrough]];
        case Wave::Pulse: {
            double v = phase < duty ? 1.0 : -1.0;
            v += polyBlep(phase, dt);
            // Shifts the phase so that the falling edge at duty lands on 0: with duty 0.25, phase
            // 0.25 becomes 0.
            v -= polyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
            return v;
        }
        default: return 0.0;
    }
}

// A state-variable filter (trapezoidal form): stable while the cutoff moves.
class Svf {
public:
    void set(double cutoff, double q, int rate) {
        // The tangent below runs off to infinity at half the sample rate, hence the 0.45 cap.
        // Integrator state is left alone, so the cutoff can change mid-note.
        double fc = std::clamp(cutoff, 20.0, 0.45 * rate);
        g_ = std::tan(kPi * fc / rate);
        k_ = 1.0 / std::max(q, 0.1);
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    }
    double run(double x, FilterKind kind) {
        double v3 = x - ic2_;
        double v1 = a1_ * ic1_ + g_ * a1_ * v3;
        double v2 = ic2_ + g_ * v1;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (kind) {
            case FilterKind::Lowpass: return v2;
            case FilterKind::Highpass: return x - k_ * v1 - v2;
            case FilterKind::Bandpass: return v1;
            default: return x;
        }
    }

private:
    double g_ = 0, k_ = 1, a1_ = 1, ic1_ = 0, ic2_ = 0;
};

// Falls from 1 to about 5 % over `time` seconds.
double fall(double t, double time) { return time > 0 ? std::exp(-3.0 * t / time) : 0.0; }

double envelope(const Instrument& in, double t, double held) {
    auto level = [&](double u) {
        if (u < in.attack) return in.attack > 0 ? u / in.attack : 1.0;
        return in.sustain + (1.0 - in.sustain) * fall(u - in.attack, in.decay);
    };
    if (t < held) return level(t);
    double r = t - held;
    if (r >= in.release) return 0.0;
    // Starts from the level reached when the note is let go, so a release during the attack does
    // not jump: attack 0.1 s held for 0.05 s starts at 0.5. The linear factor takes the 5 % that
    // fall() leaves down to 0.
    return level(held) * fall(r, in.release) * (1.0 - r / in.release);
}

}  // namespace

double noteSeconds(const Instrument& in, double heldSec) { return heldSec + in.release; }

void renderNote(const Instrument& in, const std::vector<double>& freqs, double velocity, double heldSec, int rate,
                int64_t startFrame, std::vector<float>& out, Rng& rng) {
    const auto frames = static_cast<int64_t>(noteSeconds(in, heldSec) * rate);
    // Square-root scaling limits how much louder a chord gets: three notes get 0.577 each. An
    // empty chord counts as one to keep the division finite.
    const double chordScale = 1.0 / std::sqrt(static_cast<double>(std::max<size_t>(freqs.size(), 1)));
    const int unison = std::max(in.unison, 1);
    const double amp = in.gain * velocity * chordScale / std::sqrt(static_cast<double>(unison));
    // Divisor that brings an input of 1 back to 1 after the tanh.
    const double drive = in.drive > 0 ? std::tanh(in.drive) : 1.0;

    for (double f0 : freqs) {
        std::vector<double> phase(static_cast<size_t>(unison)), spread(static_cast<size_t>(unison));
        for (int u = 0; u < unison; ++u) {
            // Spread evenly from -detune to +detune: three oscillators at 10 cents get -10, 0 and
            // 10.
            double cents = unison > 1 ? in.detune * (2.0 * u / (unison - 1) - 1.0) : 0.0;
            spread[static_cast<size_t>(u)] = std::pow(2.0, cents / 1200.0);
            phase[static_cast<size_t>(u)] = unison > 1 ? 0.5 * (rng.bipolar() + 1.0) : 0.0;
        }
        double modPhase = 0;
        Svf svf;
        for (int64_t i = 0; i < frames; ++i) {
            int64_t at = startFrame + i;
            if (at < 0) continue;
            if (at >= static_cast<int64_t>(out.size())) break;
            double t = static_cast<double>(i) / rate;
            double semis = in.pitchDrop * fall(t, in.pitchDecay);
            if (in.slide != 0 && heldSec > 0) semis += in.slide * std::min(t / heldSec, 1.0);
            if (in.vibratoDepth > 0 && t > in.vibratoDelay) {
                double ramp = std::min((t - in.vibratoDelay) / 0.15, 1.0);
                semis += in.vibratoDepth * ramp * std::sin(2 * kPi * in.vibratoRate * t);
            }
            double f = f0 * std::pow(2.0, semis / 12.0);
            // Recomputed every 32 frames, about 0.7 ms at 44100 Hz, to save the tangent on the
            // rest.
            if (in.filter != FilterKind::None && (i & 31) == 0)
                svf.set(in.cutoff + in.filterEnv * fall(t, in.filterDecay), in.q, rate);

            double s = 0;
            if (in.wave == Wave::Noise) {
                s = rng.bipolar();
            } else {
                for (int u = 0; u < unison; ++u) {
                    auto k = static_cast<size_t>(u);
                    double dt = f * spread[k] / rate;
                    if (in.wave == Wave::Fm) {
                        // Zero must be tested here, as fall() returns 0 for it and would remove
                        // the modulation.
                        double index = in.fmIndex * (in.fmDecay > 0 ? fall(t, in.fmDecay) : 1.0);
                        s += std::sin(2 * kPi * phase[k] + index * std::sin(2 * kPi * modPhase));
                    } else {
                        s += oscillator(in.wave, phase[k], dt, in.duty);
                    }
                    phase[k] += dt;
                    phase[k] -= std::floor(phase[k]);
                }
                // One modulator serves all unison oscillators, so it advances once per frame,
                // after them.
                if (in.wave == Wave::Fm) {
                    modPhase += f * in.fmRatio / rate;
                    modPhase -= std::floor(modPhase);
                }
                if (in.noise > 0) s += in.noise * rng.bipolar();
            }
            if (in.filter != FilterKind::None) s = svf.run(s, in.filter);
            if (in.drive > 0) s = std::tanh(in.drive * s) / drive;
            out[static_cast<size_t>(at)] += static_cast<float>(s * amp * envelope(in, t, heldSec));
        }
    }
}

}  // namespace synth
