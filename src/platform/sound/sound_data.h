#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Audio as the file holds it: interleaved 16-bit PCM at the file's own rate, a sample s
// standing for s / kFullScale. Not widened to floats: half the memory for the run, and a file
// reads straight into place.
struct SoundData {
    static constexpr float kFullScale = 32768;

    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
    double durationMs() const { return sampleRate > 0 ? static_cast<double>(frames()) * 1000.0 / sampleRate : 0; }
};

// Reads a 16-bit PCM WAV file (mono or stereo). Throws AssetError naming the file and the sound.
std::shared_ptr<const SoundData> loadWav(const std::filesystem::path& path, const std::string& name);

}  // namespace rt
