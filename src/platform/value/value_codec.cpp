/*
 * Converts a Value tree to bytes and back. Encoding runs a Writer over the tree, then framed()
 * puts a header of magic, version, payload length and CRC-32 before the result. decodeValue()
 * checks the header and checksum before a Reader parses the payload by recursion. Writer and
 * Reader count depth and elements by the same rules, so a tree within the limits when written is
 * within them when read. The Writer reports trouble by throwing, the Reader by returning false and
 * keeping a message.
 */
#include "platform/value/value_codec.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace rt {

namespace {

constexpr char kMagic[4] = {'Z', 'K', 'V', 'O'};

// These numbers are stored in the payload, so changing or reusing one changes the meaning of data
// already written.
enum Tag : uint8_t {
    kNull = 0,
    kFalse = 1,
    kTrue = 2,
    kNumber = 3,
    kText = 4,
    kArray = 5,
    kHole = 6,  // only as an array slot
    kObject = 7,
};

uint32_t crc32Of(std::string_view bytes) {
    // zlib takes uInt lengths; the payload bound keeps us far below it.
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

void putLE(std::string& out, uint64_t v, int bytes) {
    // Lowest byte first whatever the machine's own order: 0x0102 in 2 bytes is written as 02 01.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint64_t getLE(std::string_view in, size_t at, int bytes) {
    uint64_t v = 0;
    // There is no bounds check, so callers make sure the bytes exist. The cast to uint8_t stops a
    // negative char from spreading its sign over the higher bytes.
    for (int i = 0; i < bytes; ++i) v |= uint64_t(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return v;
}

// Appends a tree to out as tag bytes, each followed by its data if it has some. One instance
// serves one tree, since elements_ is not reset.
class Writer {
public:
    std::string out;

    void value(const Value& v, int depth) {
        // Goes first because object() calls enter() itself; entering here as well would count the
        // object twice.
        if (v.isObject()) return object(v.asObject(), depth);
        enter(depth);
        switch (v.kind()) {
            case Value::Kind::Null: tag(kNull); break;
            case Value::Kind::Bool: tag(v.asBool() ? kTrue : kFalse); break;
            case Value::Kind::Number:
                tag(kNumber);
                // The raw bits are kept, so -0 and the exact NaN survive.
                putLE(out, std::bit_cast<uint64_t>(v.asNumber()), 8);
                break;
            case Value::Kind::Text:
                tag(kText);
                text(v.asText());
                break;
            case Value::Kind::Array: {
                const Array& a = v.asArray();
                tag(kArray);
                length(a.size());
                for (size_t i = 0; i < a.size(); ++i) {
                    if (const Value* item = a.at(i)) {
                        value(*item, depth + 1);
                    } else {
                        // A hole does not pass through enter(), so it is counted here; Reader
                        // counts it too.
                        count(1);
                        tag(kHole);
                    }
                }
                break;
            }
            case Value::Kind::Object: break;  // above
        }
        checkSize();
    }

    void object(const Object& o, int depth) {
        enter(depth);
        tag(kObject);
        length(o.size());
        // Keys come in sorted order, so equal objects give equal bytes.
        for (const auto& [key, item] : o) {
            // A key counts as well as its value: an object of three numbers costs 1 + 3 * 2 = 7
            // elements.
            count(1);
            text(key);
            value(item, depth + 1);
        }
        checkSize();
    }

private:
    void enter(int depth) {
        // The root has depth 0, and a depth equal to the limit still passes. This also bounds the
        // recursion.
        if (depth > kMaxValueDepth) throw ValueEncodeError("value nested deeper than " + std::to_string(kMaxValueDepth));
        count(1);
    }
    void count(size_t n) {
        elements_ += n;
        if (elements_ > kMaxValueElements)
            throw ValueEncodeError("value holds more than " + std::to_string(kMaxValueElements) + " elements");
    }
    void checkSize() const {
        if (out.size() > kMaxValuePayload) throw ValueEncodeError("value larger than the payload limit");
    }
    void tag(Tag t) { out.push_back(static_cast<char>(t)); }
    void length(uint64_t n) {
        if (n > kMaxValuePayload) throw ValueEncodeError("value larger than the payload limit");
        // Seven bits per byte, low group first, with the high bit set while more follow: 300
        // becomes AC 02. The loop tests at its end so that 0 still writes one byte.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            out.push_back(static_cast<char>(n ? b | 0x80 : b));
        } while (n);
    }
    void text(const std::string& s) {
        length(s.size());
        out.append(s);
    }
    size_t elements_ = 0;
};

// Parses a payload whose checksum already matched; any inconsistency is damage.
class Reader {
public:
    // Only a view is held, so the bytes must outlive the Reader.
    explicit Reader(std::string_view in) : in_(in) {}

    // Assigns v only once its value is complete. Each false return has passed through fail(), so
    // error() then tells the reason.
    bool value(Value& v, int depth) {
        if (depth > kMaxValueDepth) return fail("nested deeper than " + std::to_string(kMaxValueDepth));
        if (!count(1)) return false;
        uint8_t t;
        if (!byte(t)) return false;
        switch (t) {
            case kNull: v = Value(); return true;
            case kFalse: v = Value(false); return true;
            case kTrue: v = Value(true); return true;
            case kNumber: {
                if (in_.size() - pos_ < 8) return fail("number cut short");
                v = Value(std::bit_cast<double>(getLE(in_, pos_, 8)));
                pos_ += 8;
                return true;
            }
            case kText: {
                std::string s;
                if (!text(s)) return false;
                v = Value(std::move(s));
                return true;
            }
            case kArray: {
                uint64_t n;
                if (!length(n)) return false;
                // Every slot takes at least one byte and one element, which bounds the allocation.
                if (n > in_.size() - pos_) return fail("array longer than its data");
                // Refuses an oversized array before reading its slots; nothing is charged here, as
                // count() runs for each slot.
                if (!fits(n)) return false;
                // Slots are added as they are read, so memory follows the bytes consumed.
                Array a;
                for (uint64_t i = 0; i < n; ++i) {
                    // Holes are handled before value() is called, because it rejects this tag; a
                    // hole outside an array therefore fails as an unknown tag.
                    if (pos_ < in_.size() && static_cast<uint8_t>(in_[pos_]) == kHole) {
                        ++pos_;
                        if (!count(1)) return false;
                        a.pushHole();
                        continue;
                    }
                    Value item;
                    if (!value(item, depth + 1)) return false;
                    a.push(std::move(item));
                }
                v = Value(std::move(a));
                return true;
            }
            case kObject: {
                uint64_t n;
                if (!length(n)) return false;
                if (n > in_.size() - pos_) return fail("object longer than its data");
                // Each entry needs two elements, one for the key and one for the value.
                if (!fits(2 * n)) return false;
                Object o;
                for (uint64_t i = 0; i < n; ++i) {
                    std::string key;
                    if (!count(1) || !text(key)) return false;
                    // Without this test set() would silently replace the earlier entry. The Writer
                    // cannot produce a repeated key, as it walks a map.
                    if (o.contains(key)) return fail("key \"" + key + "\" appears twice");
                    Value item;
                    if (!value(item, depth + 1)) return false;
                    o.set(key, std::move(item));
                }
                v = Value(std::move(o));
                return true;
            }
            default: return fail("unknown tag " + std::to_string(t));
        }
    }

    bool atEnd() const { return pos_ == in_.size(); }
    const std::string& error() const { return error_; }

private:
    bool fail(std::string m) {
        error_ = std::move(m);
        return false;
    }
    // Whether n more elements stay within the bound.
    bool fits(uint64_t n) const { return n <= kMaxValueElements - elements_; }
    bool count(uint64_t n) {
        // Tested before adding, so elements_ stays within the limit and the subtraction in fits()
        // cannot wrap.
        if (!fits(n)) return fail("more than " + std::to_string(kMaxValueElements) + " elements");
        elements_ += n;
        return true;
    }
    bool byte(uint8_t& b) {
        if (pos_ >= in_.size()) return fail("payload cut short");
        b = static_cast<uint8_t>(in_[pos_++]);
        return true;
    }
    bool length(uint64_t& n) {
        n = 0;
        // Reads at most five groups of seven bits: AC 02 gives 0x2C + (2 << 7) = 300. A fifth byte
        // that still has its high bit set ends in failure.
        for (int shift = 0; shift < 35; shift += 7) {
            uint8_t b;
            if (!byte(b)) return false;
            n |= uint64_t(b & 0x7F) << shift;
            // fail() returns false, so the right side both records the message and gives the
            // result.
            if (!(b & 0x80)) return n <= kMaxValuePayload || fail("length out of range");
        }
        return fail("length too long");
    }
    bool text(std::string& s) {
        uint64_t n;
        if (!length(n)) return false;
        if (n > in_.size() - pos_) return fail("text longer than its data");
        s.assign(in_.substr(pos_, n));
        pos_ += n;
        return true;
    }

    std::string_view in_;
    // Never passes the end of in_, because each advance is checked first; the size minus pos_
    // tests rely on that.
    size_t pos_ = 0;
    uint64_t elements_ = 0;
    std::string error_;
};

DecodeResult failure(DecodeFailure kind, std::string message) {
    DecodeResult r;
    r.failure = kind;
    r.message = std::move(message);
    return r;
}

std::string framed(const std::string& payload) {
    // Magic is at offset 0, version at 4, length at 6 and checksum at 10, with the payload from
    // 14. decodeValue() reads these same offsets, so both must change together.
    std::string out(kMagic, sizeof kMagic);
    putLE(out, kValueFormatVersion, 2);
    putLE(out, payload.size(), 4);
    putLE(out, crc32Of(payload), 4);
    out += payload;
    return out;
}

}  // namespace

std::string encodeValue(const Value& v) {
    Writer w;
    w.value(v, 0);
    return framed(w.out);
}

std::string encodeValue(const Object& o) {
    Writer w;
    // Gives the same bytes as encoding a Value that holds o, since both reach object() at depth 0.
    w.object(o, 0);
    return framed(w.out);
}

DecodeResult decodeValue(std::string_view bytes) {
    // A prefix of a valid header reads as truncation; anything else as damage.
    size_t magicPart = std::min(bytes.size(), sizeof kMagic);
    // Compares only the bytes present: "ZK" alone passes and is reported below as truncated, while
    // "ZX" is damaged. Empty input also counts as truncated.
    if (magicPart > 0 && std::memcmp(bytes.data(), kMagic, magicPart) != 0) return failure(DecodeFailure::Damaged, "not a saved value");
    if (bytes.size() < kValueHeaderSize) return failure(DecodeFailure::Truncated, "header cut short");
    auto version = getLE(bytes, 4, 2);
    if (version != kValueFormatVersion)
        return failure(DecodeFailure::Damaged, "unknown format version " + std::to_string(version));
    uint64_t length = getLE(bytes, 6, 4);
    // Tested before the length is compared with the data, so an impossible length is reported as
    // damage and not as truncation.
    if (length > kMaxValuePayload) return failure(DecodeFailure::Damaged, "payload length out of range");
    size_t available = bytes.size() - kValueHeaderSize;
    if (available < length) return failure(DecodeFailure::Truncated, "payload cut short");
    if (available > length) return failure(DecodeFailure::Damaged, "data after the payload");
    std::string_view payload = bytes.substr(kValueHeaderSize);
    // Covers the payload only; the header fields have their own tests above.
    if (crc32Of(payload) != getLE(bytes, 10, 4)) return failure(DecodeFailure::Damaged, "checksum mismatch");
    Reader r(payload);
    Value v;
    if (!r.value(v, 0)) return failure(DecodeFailure::Damaged, r.error());
    // The payload holds exactly one root value, so bytes left over are an error even when the
    // checksum matches.
    if (!r.atEnd()) return failure(DecodeFailure::Damaged, "data after the value");
    DecodeResult ok;
    ok.value = std::move(v);
    return ok;
}

}  // namespace rt
