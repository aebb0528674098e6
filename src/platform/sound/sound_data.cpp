/*
 * Reads a whole WAV file into memory, walks its chunks to find the format and the sample bytes,
 * and builds a SoundData from them. Any failed check throws an AssetError naming the sound and its
 * path, so a caller never receives a partly loaded sound.
 */
#include "platform/sound/sound_data.h"

#include <cstring>
#include <fstream>

#include "platform/assets/asset_library.h"

namespace rt {

namespace {

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

std::shared_ptr<const SoundData> loadWav(const std::filesystem::path& path, const std::string& name) {
    auto fail = [&](const std::string& why) {
        return AssetError("sound \"" + name + "\" (" + path.string() + "): " + why);
    };
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw fail("cannot open the file");
    // The file was opened at its end, so the first tell gives its size.
    const std::streamoff size = in.tellg();
    if (size < 0) throw fail("cannot read the file");
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) throw fail("cannot read the file");
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a RIFF WAVE file");

    int channels = 0, rate = 0, bits = 0;
    const unsigned char* pcm = nullptr;
    size_t pcmBytes = 0;
    size_t pos = 12;
    // Unknown chunks are skipped, a repeated one replaces the earlier, and fewer than 8 trailing
    // bytes are ignored.
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        size_t size = le32(chunk + 4);
        size_t body = pos + 8;
        // Subtracting from the file size, which the loop condition keeps from going below zero,
        // avoids a sum that a huge chunk size could overflow.
        if (size > bytes.size() - body) throw fail("chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) throw fail("short format chunk");
            if (le16(chunk + 8) != 1) throw fail("not PCM");
            channels = le16(chunk + 10);
            rate = static_cast<int>(le32(chunk + 12));
            bits = le16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            pcm = chunk + 8;
            pcmBytes = size;
        }
        // Odd-sized chunks are followed by a pad byte: a 5-byte body at 20 puts the next chunk at
        // 26.
        pos = body + size + (size & 1);
    }
    // Checked after the walk, so the chunks may come in either order. A rate too big for int turns
    // negative and is refused here.
    if (channels < 1 || channels > 2 || rate <= 0 || bits != 16)
        throw fail("only 16-bit PCM mono or stereo is supported");
    if (!pcm) throw fail("no data chunk");

    auto data = std::make_shared<SoundData>();
    data->name = name;
    data->sampleRate = rate;
    data->channels = channels;
    // Whole frames only: 11 bytes of stereo hold 5 samples, of which 4 are kept.
    size_t count = pcmBytes / 2 / channels * channels;
    data->samples.resize(count);
    for (size_t i = 0; i < count; ++i)
        data->samples[i] = static_cast<int16_t>(le16(pcm + 2 * i)) / 32768.0f;
    return data;
}

}  // namespace rt
