#include "platform/value/value_codec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <limits>
#include <random>

namespace rt {
namespace {

Value sample() {
    Array sparse;
    sparse.set(0, Value(1));
    sparse.set(4, Value(Array{Value("deep"), Value()}));
    return Object{
        {"null", Value()},
        {"yes", true},
        {"no", false},
        {"nan", std::numeric_limits<double>::quiet_NaN()},
        {"inf", std::numeric_limits<double>::infinity()},
        {"-inf", -std::numeric_limits<double>::infinity()},
        {"-0", -0.0},
        {"tiny", std::numeric_limits<double>::denorm_min()},
        {"pi", 3.141592653589793},
        {"text", "囚人 \xF0\x9F\x94\x91 ok"},
        {"", ""},
        {"sparse", sparse},
        {"nested", Object{{"a", Object{{"b", Array{}}}}, {"empty", Object{}}}},
    };
}

TEST(ValueCodec, RoundTripsEveryKindExactly) {
    for (const Value& v : {Value(), Value(true), Value(-1.5), Value("x"), Value(Array{}), sample()}) {
        auto r = decodeValue(encodeValue(v));
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_TRUE(*r.value == v);
    }
    // A NaN keeps its payload bits.
    double oddNan = std::bit_cast<double>(uint64_t{0x7FF80000DEADBEEF});
    auto r = decodeValue(encodeValue(Value(oddNan)));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(std::bit_cast<uint64_t>(r.value->asNumber()), 0x7FF80000DEADBEEFu);
}

TEST(ValueCodec, EveryTruncationFailsAsTruncated) {
    const std::string bytes = encodeValue(sample());
    for (size_t n = 0; n < bytes.size(); ++n) {
        auto r = decodeValue(std::string_view(bytes).substr(0, n));
        ASSERT_FALSE(r.ok()) << n;
        EXPECT_EQ(r.failure, DecodeFailure::Truncated) << n;
    }
}

TEST(ValueCodec, EveryDamagedByteAndTrailingDataFails) {
    const std::string bytes = encodeValue(sample());
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (uint8_t flip : {0x01, 0x80, 0xFF}) {
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(damaged[i] ^ flip);
            EXPECT_FALSE(decodeValue(damaged).ok()) << i;
        }
    }
    auto r = decodeValue(bytes + '\0');
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failure, DecodeFailure::Damaged);
}

// Frames a payload with a valid header and checksum, so that only the structure is checked.
std::string framed(const std::string& payload) {
    std::string out = "ZKVO";
    auto le = [&](uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    le(kValueFormatVersion, 2);
    le(payload.size(), 4);
    le(crc32(0L, reinterpret_cast<const unsigned char*>(payload.data()), static_cast<unsigned>(payload.size())), 4);
    return out + payload;
}

// Random values of every kind, random bytes and random damage: decoding never crashes,
// never succeeds on damage and always returns what was encoded.
Value randomValue(std::mt19937_64& g, int depth) {
    int kind = static_cast<int>(g() % (depth < 6 ? 7 : 5));
    switch (kind) {
        case 0: return Value();
        case 1: return Value(g() % 2 == 0);
        case 2: return Value(std::bit_cast<double>(g()));
        case 3: return Value(static_cast<double>(static_cast<int32_t>(g())));
        case 4: {
            std::string s(g() % 12, '\0');
            for (auto& c : s) c = static_cast<char>(g());
            return Value(s);
        }
        case 5: {
            Array a;
            for (size_t n = g() % 6; n > 0; --n) {
                if (g() % 3 == 0) a.pushHole();
                else a.push(randomValue(g, depth + 1));
            }
            return Value(std::move(a));
        }
        default: {
            Object o;
            for (size_t n = g() % 6; n > 0; --n) o.set("k" + std::to_string(g() % 50), randomValue(g, depth + 1));
            return Value(std::move(o));
        }
    }
}

TEST(ValueCodec, SeededFuzz) {
    std::mt19937_64 g(20261226);
    for (int round = 0; round < 400; ++round) {
        Value v = randomValue(g, 0);
        std::string bytes = encodeValue(v);
        auto r = decodeValue(bytes);
        ASSERT_TRUE(r.ok()) << r.message;
        ASSERT_TRUE(*r.value == v);

        std::string cut = bytes.substr(0, g() % bytes.size());
        EXPECT_FALSE(decodeValue(cut).ok());

        std::string damaged = bytes;
        for (int k = 1 + static_cast<int>(g() % 3); k > 0; --k)
            damaged[g() % damaged.size()] ^= static_cast<char>(1 + g() % 255);
        if (damaged != bytes) {
            EXPECT_FALSE(decodeValue(damaged).ok());
        }

        std::string noise(g() % 64, '\0');
        for (auto& c : noise) c = static_cast<char>(g());
        if (g() % 2) {
            noise.replace(0, std::min<size_t>(4, noise.size()), "ZKVO");
        }
        EXPECT_FALSE(decodeValue(noise).ok());

        // Noise behind a valid header reaches the structural parser: it may decode, and
        // whatever it yields must then round-trip.
        if (auto d = decodeValue(framed(noise)); d.ok()) {
            EXPECT_TRUE(*decodeValue(encodeValue(*d.value)).value == *d.value);
        }
    }
}

// A payload that passes the checksum but lies about its structure must still fail cleanly.
TEST(ValueCodec, ForgedPayloadsFailWithoutCrashing) {
    const std::string cases[] = {
        std::string("\x05\xFF\xFF\xFF\x7F", 5),          // array claiming a huge length
        std::string("\x07\x02\x01k\x00\x01k\x00", 8),    // object with a repeated key
        std::string("\x04\x05" "abc", 5),                // text longer than its data
        std::string("\x06", 1),                          // a hole outside an array
        std::string("\x03\x00\x00", 3),                  // number cut short
        std::string("\x00\x00", 2),                      // a second value
        std::string("\x05\xFF\xFF\xFF\xFF\xFF\x01", 7),  // length with too many bytes
        std::string(1000, '\x05'),                       // nested past the depth bound
    };
    for (const auto& payload : cases) {
        auto r = decodeValue(framed(payload));
        EXPECT_FALSE(r.ok()) << payload.size();
        EXPECT_EQ(r.failure, DecodeFailure::Damaged);
        EXPECT_FALSE(r.message.empty());
    }
}

// A payload well inside the byte bound can still describe more values than any save holds
// (16 MiB of nulls); the decoder refuses it before building them, and the encoder never
// writes what the decoder would refuse.
TEST(ValueCodec, DecodingIsBoundedInElementsNotOnlyInBytes) {
    // An array's tag and length; its n slots follow.
    auto arrayOf = [](uint64_t n) {
        std::string p(1, '\x05');
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            p.push_back(static_cast<char>(n ? b | 0x80 : b));
        } while (n);
        return p;
    };
    const size_t slots = kMaxValueElements - 1;  // with the array itself: exactly the bound
    for (char item : {'\x00', '\x06'}) {       // nulls, holes
        std::string payload = arrayOf(slots) + std::string(slots, item);
        EXPECT_TRUE(decodeValue(framed(payload)).ok());
        payload = arrayOf(slots + 1) + std::string(slots + 1, item);
        auto r = decodeValue(framed(payload));
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.failure, DecodeFailure::Damaged);
    }
    const size_t nulls = kMaxValuePayload - 8;
    EXPECT_FALSE(decodeValue(framed(arrayOf(nulls) + std::string(nulls, '\x00'))).ok());

    Array big;
    big.resize(slots);
    EXPECT_TRUE(decodeValue(encodeValue(Value(big))).ok());
    big.resize(slots + 1);
    EXPECT_THROW(encodeValue(Value(big)), ValueEncodeError);
    big.resize(slots - 2);  // the object, its key and the array make up the rest
    Object keyed{{"a", big}};
    EXPECT_TRUE(decodeValue(encodeValue(keyed)).ok());
    keyed.set("b", Value());
    EXPECT_THROW(encodeValue(keyed), ValueEncodeError);
}

TEST(ValueCodec, AnObjectEncodesAsTheValueItIs) {
    const Value v = sample();
    EXPECT_EQ(encodeValue(v.asObject()), encodeValue(v));
}

TEST(ValueCodec, EncodingRefusesValuesPastTheDepthBound) {
    Value v;
    for (int i = 0; i < kMaxValueDepth; ++i) v = Value(Array{v});  // the leaf sits at the bound
    EXPECT_TRUE(decodeValue(encodeValue(v)).ok());
    v = Value(Array{v});
    EXPECT_THROW(encodeValue(v), ValueEncodeError);
}

}  // namespace
}  // namespace rt
