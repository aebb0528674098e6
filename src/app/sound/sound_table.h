#pragma once
#include <cstdint>
#include <span>

namespace zelko {

// One row of the game's sound registry.
struct SoundEntry {
    const char* name;
    const char* asset;
    bool music;
    double volume;
    double startMs;
    int32_t plays;
};

// Every sound of the game in registration order: the 38 effects, then the 7 music tracks.
std::span<const SoundEntry> soundTable();

}  // namespace zelko
