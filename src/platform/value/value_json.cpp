/*
 * Converts between save values and JSON text, with a json tree as the middle form. Reading parses
 * the whole text before fromJson rebuilds it from the leaves up; writing builds the full tree with
 * toJson and dumps it at the end.
 */
#include "platform/value/value_json.h"

#include <nlohmann/json.hpp>

#include "platform/base/game_error.h"

namespace rt {
namespace {

using nlohmann::json;

Value fromJson(const json& j) {
    switch (j.type()) {
        case json::value_t::null:
            return Value();
        case json::value_t::boolean:
            return Value(j.get<bool>());
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            // Integers become doubles too, so beyond 2^53 the low digits can go: 9007199254740993
            // reads as 9007199254740992.
            return Value(j.get<double>());
        case json::value_t::string:
            return Value(j.get<std::string>());
        case json::value_t::array: {
            Array a;
            for (const auto& item : j) a.push(fromJson(item));
            return Value(std::move(a));
        }
        case json::value_t::object: {
            Object o;
            // json has already merged repeated keys and sorted the rest: {"b":1,"a":2,"a":3} sets
            // a to 3, then b to 1.
            for (const auto& [key, item] : j.items()) o.set(key, fromJson(item));
            return Value(std::move(o));
        }
        default:
            throw GameError("JSON holds a value a save cannot: " + j.dump());
    }
}

json toJson(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Bool:
            return v.asBool();
        case Value::Kind::Number:
            return v.asNumber();
        case Value::Kind::Text:
            return v.asText();
        case Value::Kind::Array: {
            json a = json::array();
            const Array& items = v.asArray();
            // A hole tests false and is still pushed, as null, so the elements after it keep their
            // indexes.
            for (size_t i = 0; i < items.size(); ++i) a.push_back(items.at(i) ? toJson(*items.at(i)) : json(nullptr));
            return a;
        }
        case Value::Kind::Object: {
            json o = json::object();
            for (const auto& [key, item] : v.asObject()) o[key] = toJson(item);
            return o;
        }
    }
    return nullptr;
}

}  // namespace

Value valueFromJson(std::string_view text) {
    try {
        return fromJson(json::parse(text));
    } catch (const json::exception& e) {
        throw GameError(std::string("not JSON: ") + e.what());
    }
}

std::string valueToJson(const Value& value) { return toJson(value).dump(); }

}  // namespace rt
