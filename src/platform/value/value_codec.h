#pragma once
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace rt {

// The save encoding of one Value:
//   magic "ZKVO", format version (u16), payload length (u32), zlib CRC-32 of the payload
//   (u32), then the payload: one tagged value. Integers are little-endian; lengths inside
//   the payload are LEB128. A value decodes only when every byte checks out, so a truncated
//   or damaged copy fails as a whole and never yields part of its data.
inline constexpr size_t kValueHeaderSize = 14;
inline constexpr uint16_t kValueFormatVersion = 1;
// Bounds that keep decoding safe on any input; encoding refuses values beyond them. The
// element bound (every value, array slot and object key counts one) keeps the memory a
// decode builds near a hundred bytes per element, far below what a payload of nulls would
// build; a real save holds a few thousand.
inline constexpr size_t kMaxValuePayload = 16u << 20;
inline constexpr int kMaxValueDepth = 64;
inline constexpr size_t kMaxValueElements = size_t{1} << 20;

class ValueEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ValueEncodeError when the value is nested deeper than kMaxValueDepth, holds more
// than kMaxValueElements or its payload would exceed kMaxValuePayload.
std::string encodeValue(const Value& v);
// The same encoding of an object value, without copying the object into a Value first.
std::string encodeValue(const Object& o);

enum class DecodeFailure {
    Truncated,  // the data ends before the value does
    Damaged,    // wrong magic, version, length, checksum or structure
};

struct DecodeResult {
    std::optional<Value> value;
    DecodeFailure failure = DecodeFailure::Damaged;  // meaningful only without a value
    std::string message;                             // what failed, for trace lines
    bool ok() const { return value.has_value(); }
};

// Never throws and never reads outside `bytes`.
DecodeResult decodeValue(std::string_view bytes);

}  // namespace rt
