#pragma once
#include <cstdint>

#include "platform/value/value.h"

namespace zelko {

// A stored value read as a number: numbers as they are, booleans 1 and 0, decimal texts by
// their value; anything unreadable (absent, null, NaN, other texts, lists) reads as 0.
double storedNumber(const rt::Value* v);
// The same, stored as a 32-bit integer (fraction cut).
int32_t storedInt(const rt::Value* v);
// Element i of a stored array, read as a 32-bit integer (0 when v is no array).
int32_t storedIntAt(const rt::Value* v, size_t i);
// The array at key, created (replacing anything that is no array) when needed.
rt::Array& arrayAt(rt::Object& o, std::string_view key);
// Element i of the array as an array, created when it is missing or no array.
rt::Array& arrayAt(rt::Array& a, size_t i);

}  // namespace zelko
