// The save decoder on any bytes, and on any payload behind a valid header (so that the
// checksum does not hide the structure): it never crashes, stays within its bounds, and what it
// accepts encodes to a value that decodes the same.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/value/value_codec.h"

namespace {

std::string framed(std::string_view payload) {
    std::string out = "ZKVO";
    auto le = [&](uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    le(rt::kValueFormatVersion, 2);
    le(payload.size(), 4);
    le(crc32(0L, reinterpret_cast<const unsigned char*>(payload.data()), static_cast<unsigned>(payload.size())), 4);
    return out.append(payload);
}

void roundTrip(const rt::DecodeResult& r) {
    if (!r.ok()) return;
    const std::string again = rt::encodeValue(*r.value);
    const rt::DecodeResult back = rt::decodeValue(again);
    if (!back.ok() || !(*back.value == *r.value) || rt::encodeValue(*back.value) != again) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    roundTrip(rt::decodeValue(bytes));
    if (bytes.size() > rt::kValueHeaderSize && bytes.substr(0, 4) == "ZKVO") {
        roundTrip(rt::decodeValue(framed(bytes.substr(rt::kValueHeaderSize))));
    } else {
        roundTrip(rt::decodeValue(framed(bytes)));
    }
    return 0;
}
