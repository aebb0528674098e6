#pragma once
#include <cstddef>
#include <string_view>

namespace rt {

// Decodes the code point that starts at s[i] into `cp` and its length in bytes into `length`.
// Returns false when s[i] starts no well-formed sequence (a stray continuation byte, a cut-off
// or overlong form, a surrogate, a value past U+10FFFF); `cp` is then the byte itself and
// `length` 1, so a caller walking bad text always moves on.
bool decodeUtf8(std::string_view s, size_t i, char32_t& cp, size_t& length);

}  // namespace rt
