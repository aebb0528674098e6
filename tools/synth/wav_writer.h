#pragma once
#include <filesystem>

#include "song.h"

namespace synth {

// Writes 16-bit PCM, clipping to the sample range; throws std::runtime_error naming the file.
void writeWav(const std::filesystem::path& path, const Audio& audio);

}  // namespace synth
