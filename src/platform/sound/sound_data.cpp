#include "platform/sound/sound_data.h"

#include <bit>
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
    const std::streamoff end = in.tellg();
    if (end < 0) throw fail("cannot read the file");
    const auto fileSize = static_cast<uint64_t>(end);
    auto readAt = [&](uint64_t at, void* into, size_t n) {
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(static_cast<char*>(into), static_cast<std::streamsize>(n))) throw fail("cannot read the file");
    };
    unsigned char chunk[24];
    if (fileSize < 12) throw fail("not a RIFF WAVE file");
    readAt(0, chunk, 12);
    if (std::memcmp(chunk, "RIFF", 4) != 0 || std::memcmp(chunk + 8, "WAVE", 4) != 0) throw fail("not a RIFF WAVE file");

    // The chunks' headers are read one by one; the samples go straight into place after.
    int channels = 0, rate = 0, bits = 0;
    bool hasData = false;
    uint64_t pcmAt = 0, pcmBytes = 0;
    uint64_t pos = 12;
    while (pos + 8 <= fileSize) {
        readAt(pos, chunk, 8);
        const uint64_t size = le32(chunk + 4);
        const uint64_t body = pos + 8;
        if (size > fileSize - body) throw fail("chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) throw fail("short format chunk");
            readAt(body, chunk + 8, 16);
            if (le16(chunk + 8) != 1) throw fail("not PCM");
            channels = le16(chunk + 10);
            rate = static_cast<int>(le32(chunk + 12));
            bits = le16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            hasData = true;
            pcmAt = body;
            pcmBytes = size;
        }
        pos = body + size + (size & 1);
    }
    if (channels < 1 || channels > 2 || rate <= 0 || bits != 16)
        throw fail("only 16-bit PCM mono or stereo is supported");
    if (!hasData) throw fail("no data chunk");

    auto data = std::make_shared<SoundData>();
    data->name = name;
    data->sampleRate = rate;
    data->channels = channels;
    const auto count = static_cast<size_t>(pcmBytes / 2 / static_cast<uint64_t>(channels) * static_cast<uint64_t>(channels));
    data->samples.resize(count);
    if (count > 0) readAt(pcmAt, data->samples.data(), count * 2);
    // The file's samples are little-endian.
    if constexpr (std::endian::native == std::endian::big)
        for (int16_t& v : data->samples) v = static_cast<int16_t>(le16(reinterpret_cast<const unsigned char*>(&v)));
    return data;
}

}  // namespace rt
