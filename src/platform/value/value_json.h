#pragma once
#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace rt {

// Save values as JSON text, for fixtures and messages: null, booleans, numbers, strings,
// arrays and objects map one to one. An array hole writes as null, and null reads back as
// the null value, never as a hole; NaN and the infinities, which JSON cannot hold, write as
// null.

// The value of a JSON text; raises GameError saying where the text is not JSON.
Value valueFromJson(std::string_view text);
// One line of JSON.
std::string valueToJson(const Value& value);

}  // namespace rt
