#pragma once
#include <cstdint>
#include <vector>

#include "recipe.h"

namespace synth {

// A small deterministic noise source.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    // Uniform in [-1, 1).
    double bipolar() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return static_cast<double>(s_ >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }

private:
    uint64_t s_;
};

// Length in seconds of a note held for `heldSec` with this instrument's release.
double noteSeconds(const Instrument& in, double heldSec);

// Adds one note (every frequency of a chord) to a mono buffer, starting at `startFrame`.
void renderNote(const Instrument& in, const std::vector<double>& freqs, double velocity, double heldSec, int rate,
                int64_t startFrame, std::vector<float>& out, Rng& rng);

}  // namespace synth
