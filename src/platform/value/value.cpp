/*
 * Implements a variant whose arrays and objects sit behind unique_ptr, which lets a Value contain
 * containers of Values. Copying clones the tree by recursion through the containers' own copies,
 * while moving hands over the pointers. Typed access checks the kind first and throws on a
 * mismatch, and comparison recurs through the containers' operators.
 */
#include "platform/value/value.h"

#include <bit>

namespace rt {

namespace {

std::logic_error kindMismatch(Value::Kind want, Value::Kind have) {
    return std::logic_error(std::string("value is ") + kindName(have) + ", not " + kindName(want));
}

}  // namespace

const char* kindName(Value::Kind k) {
    switch (k) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Bool: return "boolean";
        case Value::Kind::Number: return "number";
        case Value::Kind::Text: return "text";
        case Value::Kind::Array: return "array";
        case Value::Kind::Object: return "object";
    }
    // Reached only by a number outside the enum.
    return "unknown";
}

Value::Value(Array a) : v_(std::make_unique<Array>(std::move(a))) {}
Value::Value(Object o) : v_(std::make_unique<Object>(std::move(o))) {}
// Defined here because deleting through unique_ptr needs Array and Object to be complete, and the
// class body sees them only declared.
Value::~Value() = default;

Value::Value(const Value& other) {
    // A unique_ptr cannot be copied, so the content is rebuilt by kind. Null needs no work, as v_
    // starts out as monostate.
    switch (other.kind()) {
        case Kind::Array: v_ = std::make_unique<Array>(other.asArray()); break;
        case Kind::Object: v_ = std::make_unique<Object>(other.asObject()); break;
        case Kind::Null: break;
        case Kind::Bool: v_ = std::get<bool>(other.v_); break;
        case Kind::Number: v_ = std::get<double>(other.v_); break;
        case Kind::Text: v_ = std::get<std::string>(other.v_); break;
    }
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is complete before the old content goes, so a Value can be assigned from an
        // element of its own tree, and a throw while copying leaves it unchanged.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bool Value::asBool() const {
    if (!isBool()) throw kindMismatch(Kind::Bool, kind());
    return std::get<bool>(v_);
}

double Value::asNumber() const {
    if (!isNumber()) throw kindMismatch(Kind::Number, kind());
    return std::get<double>(v_);
}

const std::string& Value::asText() const {
    if (!isText()) throw kindMismatch(Kind::Text, kind());
    return std::get<std::string>(v_);
}

const Array& Value::asArray() const {
    if (!isArray()) throw kindMismatch(Kind::Array, kind());
    return *std::get<std::unique_ptr<Array>>(v_);
}

Array& Value::asArray() {
    if (!isArray()) throw kindMismatch(Kind::Array, kind());
    return *std::get<std::unique_ptr<Array>>(v_);
}

const Object& Value::asObject() const {
    if (!isObject()) throw kindMismatch(Kind::Object, kind());
    return *std::get<std::unique_ptr<Object>>(v_);
}

Object& Value::asObject() {
    if (!isObject()) throw kindMismatch(Kind::Object, kind());
    return *std::get<std::unique_ptr<Object>>(v_);
}

bool Value::operator==(const Value& other) const {
    if (kind() != other.kind()) return false;
    // Both sides have the same kind from here on, so the accessors below do not throw.
    switch (kind()) {
        case Kind::Null: return true;
        case Kind::Bool: return asBool() == other.asBool();
        case Kind::Number:
            return std::bit_cast<uint64_t>(asNumber()) == std::bit_cast<uint64_t>(other.asNumber());
        case Kind::Text: return asText() == other.asText();
        // A hole equals another hole but not a null value.
        case Kind::Array: return asArray() == other.asArray();
        // Maps compare in key order, so the order of insertion does not matter.
        case Kind::Object: return asObject() == other.asObject();
    }
    return false;
}

Array::Array(std::initializer_list<Value> items) {
    items_.reserve(items.size());
    // Each entry becomes a filled slot: a null in the list is a null value, not a hole.
    for (const auto& v : items) items_.emplace_back(v);
}

void Array::set(size_t i, Value v) {
    // Setting slot 3 of an empty array gives size 4, with slots 0 to 2 as holes.
    if (i >= items_.size()) items_.resize(i + 1);
    items_[i] = std::move(v);
}

void Array::makeHole(size_t i) {
    // An index past the end is ignored; the array does not grow.
    if (i < items_.size()) items_[i].reset();
}

const Value* Object::get(std::string_view key) const {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : &it->second;
}

Value* Object::get(std::string_view key) {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : &it->second;
}

Value& Object::operator[](std::string_view key) {
    auto it = items_.find(key);
    // A std::string is built only when the key is new. Map nodes do not move, so references
    // returned earlier survive the insertion.
    if (it == items_.end()) it = items_.emplace(std::string(key), Value()).first;
    return it->second;
}

bool Object::erase(std::string_view key) {
    auto it = items_.find(key);
    if (it == items_.end()) return false;
    // Pointers from get() to this entry dangle afterwards; those to other entries stay valid.
    items_.erase(it);
    return true;
}

}  // namespace rt
