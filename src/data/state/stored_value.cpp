/*
 * Reads loosely typed stored values as numbers and opens nested arrays for writing. The readers
 * leave the value alone and turn what does not fit into 0, whereas the arrayAt functions overwrite
 * it with an empty array.
 */
#include "data/state/stored_value.h"

#include <cmath>

#include "data/tables/table_row.h"
#include "platform/base/int32.h"

namespace zelko {

double storedNumber(const rt::Value* v) {
    if (!v) return 0;
    double d = 0;
    switch (v->kind()) {
        case rt::Value::Kind::Number: d = v->asNumber(); break;
        case rt::Value::Kind::Bool: d = v->asBool() ? 1 : 0; break;
        case rt::Value::Kind::Text: d = parseCellNumber(v->asText()); break;
        default: d = 0; break;
    }
    return std::isnan(d) ? 0 : d;
}

int32_t storedInt(const rt::Value* v) { return rt::toInt32(storedNumber(v)); }

int32_t storedIntAt(const rt::Value* v, size_t i) {
    if (!v || !v->isArray()) return 0;
    return storedInt(v->asArray().at(i));
}

rt::Array& arrayAt(rt::Object& o, std::string_view key) {
    rt::Value& v = o[key];
    if (!v.isArray()) v = rt::Array{};
    return v.asArray();
}

rt::Array& arrayAt(rt::Array& a, size_t i) {
    rt::Value* v = a.at(i);
    if (!v || !v->isArray()) {
        a.set(i, rt::Array{});
        // If the element was missing, v is still null here, so it has to be fetched again after
        // set.
        v = a.at(i);
    }
    return v->asArray();
}

}  // namespace zelko
