#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

class Array;
class Object;

// A dynamic save value: null, boolean, number (an exact double, NaN and infinities
// included), UTF-8 text, array (which may have holes) or object (text keys, sorted).
// Values are plain values: copying one copies everything below it.
class Value {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(int64_t n) : v_(static_cast<double>(n)) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(Array a);
    Value(Object o);

    Value(const Value& other);
    Value(Value&&) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&&) noexcept = default;
    ~Value();

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // Typed access; throws std::logic_error naming both kinds on a mismatch.
    bool asBool() const;
    double asNumber() const;
    const std::string& asText() const;
    const Array& asArray() const;
    Array& asArray();
    const Object& asObject() const;
    Object& asObject();

    // Identity: same kind and content, numbers compared bit for bit (so NaN equals the same
    // NaN and 0 differs from -0), which is what a save round trip must keep.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, std::unique_ptr<Array>, std::unique_ptr<Object>> v_;
};

const char* kindName(Value::Kind k);

// An ordered list of slots; a slot is a value or a hole. Reading a hole or past the end
// gives null pointers, never a value.
class Array {
public:
    Array() = default;
    Array(std::initializer_list<Value> items);

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const Value* at(size_t i) const { return i < items_.size() && items_[i] ? &*items_[i] : nullptr; }
    Value* at(size_t i) { return i < items_.size() && items_[i] ? &*items_[i] : nullptr; }
    bool isHole(size_t i) const { return i < items_.size() && !items_[i]; }
    // Sets slot i, growing the array with holes as needed.
    void set(size_t i, Value v);
    void push(Value v) { items_.emplace_back(std::move(v)); }
    void pushHole() { items_.emplace_back(); }
    void makeHole(size_t i);
    // Shrinks, or grows with holes.
    void resize(size_t n) { items_.resize(n); }

    bool operator==(const Array& other) const { return items_ == other.items_; }

private:
    std::vector<std::optional<Value>> items_;
};

// Text keys to values, iterated in key order.
class Object {
public:
    using Map = std::map<std::string, Value, std::less<>>;

    Object() = default;
    Object(std::initializer_list<std::pair<const std::string, Value>> items) : items_(items) {}

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(std::string_view key) const { return items_.find(key) != items_.end(); }
    // The value at key, or null when absent.
    const Value* get(std::string_view key) const;
    Value* get(std::string_view key);
    // The value at key, created as null when absent.
    Value& operator[](std::string_view key);
    void set(std::string_view key, Value v) { (*this)[key] = std::move(v); }
    bool erase(std::string_view key);
    void clear() { items_.clear(); }

    Map::const_iterator begin() const { return items_.begin(); }
    Map::const_iterator end() const { return items_.end(); }
    Map::iterator begin() { return items_.begin(); }
    Map::iterator end() { return items_.end(); }

    bool operator==(const Object& other) const { return items_ == other.items_; }

private:
    Map items_;
};

}  // namespace rt
