#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/value.h"

namespace rt {

// How a scenario states what the game's store holds. Values are JSON, where `null` as an item of
// an array is a hole: no value stored at that index, as the game leaves the slots it never
// wrote ([null, "Room", 1] is an entry whose first slot is empty). Anywhere else null is the
// null value.
Value storeValueFromJson(std::string_view text);

// A place in the store: a key, then indices into its arrays, "fieldContains[1][4]".
struct StorePlace {
    std::string key;
    std::vector<size_t> indices;
};

// Raises GameError when the text is no key followed by whole-number indices in brackets.
StorePlace storePlace(std::string_view text);

// The value at the place's indices below `value`, or null when one of them is a hole, lies past
// the end of its array or indexes something that is not an array.
const Value* valueAt(const Value& value, const std::vector<size_t>& indices);

}  // namespace rt
