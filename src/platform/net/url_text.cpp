/*
 * Percent-encodes text for use in addresses and reads form-style replies back into a map. The
 * reader cuts the raw text at "&" and "=" first and decodes each side afterwards, so an escaped
 * "%26" or "%3D" ends up as data and never as a separator. One bad pair rejects the whole reply,
 * so a caller never sees a half-read map.
 */
#include "platform/net/url_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/utf8.h"

namespace rt {
namespace {

bool isAsciiAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Whether the bytes are well-formed UTF-8.
bool isUtf8(std::string_view s) {
    for (size_t i = 0, n = 0; i < s.size(); i += n) {
        char32_t cp;
        if (!decodeUtf8(s, i, cp, n)) return false;
    }
    return true;
}

// Decodes one name or value; nullopt on a bad escape or bytes that are not UTF-8.
std::optional<std::string> decodeComponent(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%') {
            // A digit past the end counts as -1, so a cut-off "%4" fails instead of reading beyond
            // the text. "%4A" gives 4 * 16 + 10 = 74, the letter "J".
            const int hi = i + 1 < s.size() ? hexValue(s[i + 1]) : -1;
            const int lo = i + 2 < s.size() ? hexValue(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += s[i];
        }
    }
    // Checked only once all escapes are joined, because one character may span several of them, as
    // in "%C3%A9".
    if (!isUtf8(out)) return std::nullopt;
    return out;
}

}  // namespace

std::string urlEncode(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up are escaped even if `keep` holds them, so the output is pure ASCII.
        if (isAsciiAlnum(c) || (c < 0x80 && keep.find(ch) != std::string_view::npos)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::optional<std::map<std::string, std::string>> parseUrlVariables(std::string_view text) {
    std::map<std::string, std::string> vars;
    size_t start = 0;
    while (true) {
        const size_t end = std::min(text.find('&', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        const size_t eq = pair.find('=');
        // The first "=" splits the pair, so "a=b=c" is the name "a" with the value "b=c".
        if (eq == std::string_view::npos || eq == 0) return std::nullopt;
        auto name = decodeComponent(pair.substr(0, eq));
        auto value = decodeComponent(pair.substr(eq + 1));
        if (!name || !value) return std::nullopt;
        if (!vars.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
        // After a trailing "&" the end is not yet the text's size, so the loop goes round once
        // more, meets an empty pair and fails.
        if (end == text.size()) break;
        start = end + 1;
    }
    return vars;
}

}  // namespace rt
