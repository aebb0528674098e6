/*
 * Decodes one UTF-8 sequence from its lead byte, storing the one-byte fallback result first so
 * that the failure returns need not set it.
 */
#include "platform/base/utf8.h"

namespace rt {

bool decodeUtf8(std::string_view s, size_t i, char32_t& cp, size_t& length) {
    const auto c = static_cast<unsigned char>(s[i]);
    cp = c;
    length = 1;
    if (c < 0x80) return true;
    size_t len;
    char32_t v;
    if ((c & 0xE0) == 0xC0) {
        len = 2, v = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, v = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, v = c & 0x07;
    } else {
        return false;
    }
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return false;
        v = (v << 6) | (t & 0x3F);
    }
    // Indexed by sequence length, the smallest value that needs that many bytes: C0 80 decodes to
    // 0, below 0x80, and is refused as overlong.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kLeast[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
    cp = v;
    length = len;
    return true;
}

}  // namespace rt
