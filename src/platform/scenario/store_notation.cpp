/*
 * Reads the scenario notation for store values and for places inside them: JSON text becomes a
 * value whose null array items are holes, and a key with indices is split into parts that valueAt
 * then follows into a stored value.
 */
#include "platform/scenario/store_notation.h"

#include <charconv>

#include "platform/base/game_error.h"
#include "platform/value/value_json.h"

namespace rt {
namespace {

// Only array items change; a null at the top or as an object's member stays null.
void holesForNulls(Value& v) {
    if (v.isObject()) {
        for (auto& [key, item] : v.asObject()) holesForNulls(item);
    } else if (v.isArray()) {
        Array& a = v.asArray();
        for (size_t i = 0; i < a.size(); ++i) {
            if (Value* item = a.at(i); item && item->isNull()) a.makeHole(i);
            else if (item) holesForNulls(*item);
        }
    }
}

}  // namespace

Value storeValueFromJson(std::string_view text) {
    Value v = valueFromJson(text);
    holesForNulls(v);
    return v;
}

StorePlace storePlace(std::string_view text) {
    const auto bad = [&] {
        return GameError("\"" + std::string(text) + "\" is not a store key with indices such as fieldContains[1][4]");
    };
    // Without a bracket open is npos, so the whole text becomes the key and the loop below does
    // not run.
    const size_t open = text.find('[');
    StorePlace place{std::string(text.substr(0, open)), {}};
    if (place.key.empty() || place.key.find(']') != std::string::npos) throw bad();
    for (size_t at = open; at != std::string_view::npos && at < text.size();) {
        const size_t close = text.find(']', at);
        // For "a[1][4]" at goes 1, 4, 7 and the indices are 1 and 4; "a[1]b" fails here at the b.
        if (text[at] != '[' || close == std::string_view::npos || close == at + 1) throw bad();
        size_t index = 0;
        auto [end, ec] = std::from_chars(text.data() + at + 1, text.data() + close, index);
        if (ec != std::errc() || end != text.data() + close) throw bad();
        place.indices.push_back(index);
        at = close + 1;
    }
    return place;
}

const Value* valueAt(const Value& value, const std::vector<size_t>& indices) {
    // The result points into the caller's value and lives no longer than it; with no indices it is
    // the value itself.
    const Value* v = &value;
    for (size_t i : indices) {
        if (!v->isArray()) return nullptr;
        v = v->asArray().at(i);
        if (!v) return nullptr;
    }
    return v;
}

}  // namespace rt
