/*
 * Emits a 44-byte RIFF header and then the samples, each integer written low byte first by
 * shifting, so the host's byte order does not matter. Sizes come from the sample count before
 * writing, so nothing is patched afterwards.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace synth {

void writeWav(const std::filesystem::path& path, const Audio& audio) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + path.string());
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        f.put(static_cast<char>(v));
        f.put(static_cast<char>(v >> 8));
    };
    auto ch = static_cast<uint16_t>(audio.channels);
    auto bytes = static_cast<uint32_t>(audio.samples.size() * 2);
    f.write("RIFF", 4);
    // Counts what follows this field: 36 more header bytes plus the data.
    u32(36 + bytes);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    u32(16);
    u16(1);
    u16(ch);
    u32(static_cast<uint32_t>(audio.rate));
    u32(static_cast<uint32_t>(audio.rate) * ch * 2);
    u16(static_cast<uint16_t>(ch * 2));
    u16(16);
    f.write("data", 4);
    u32(bytes);
    // Full scale is 32767 on both sides: -1 becomes -32767 and 0.8 becomes 26214.
    for (float s : audio.samples)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lrint(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
