#pragma once
#include <vector>

#include "recipe.h"

namespace synth {

// Rendered audio: interleaved frames of `channels` samples in -1..1.
struct Audio {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;
};

// Renders every track, their echoes and the shared reverb; a loop's tails wrap round to its
// first beat, a one-shot keeps them and ends where they fall silent. Peak-normalised.
Audio renderSong(const Song& song);

}  // namespace synth
