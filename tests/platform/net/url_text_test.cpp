#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/net/url_text.h"

namespace {

using Vars = std::map<std::string, std::string>;

TEST(UrlEncode, KeepsUnreservedAndEscapesEveryOtherUtf8Byte) {
    const struct {
        std::string text, encoded;
    } cases[] = {
        {"", ""},
        {"abcXYZ0189", "abcXYZ0189"},
        {"-._~", "-._~"},
        {"a b", "a%20b"},
        {"a+b&c=d/e?f#g", "a%2Bb%26c%3Dd%2Fe%3Ff%23g"},
        {"!*'()@:;,$[]", "%21%2A%27%28%29%40%3A%3B%2C%24%5B%5D"},
        {"100%\n\r\t", "100%25%0A%0D%09"},
        {std::string("a\0b", 3), "a%00b"},
        {"獄舎ゼルコ", "%E7%8D%84%E8%88%8E%E3%82%BC%E3%83%AB%E3%82%B3"},
        {"\xFF", "%FF"},  // bytes go out as they are, even when not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(rt::urlEncode(c.text), c.encoded) << c.text;
}

TEST(UrlEncode, AnOwnKeptSetReplacesTheUnreservedMarks) {
    // The set of a share page: letters, digits and @ * _ + - . / stay; the tilde does not.
    EXPECT_EQ(rt::urlEncode("a@b*c_d+e-f.g/h~ i\n獄", "@*_+-./"), "a@b*c_d+e-f.g/h%7E%20i%0A%E7%8D%84");
    // Only ASCII can be kept: a byte of a multi-byte character in the set is still escaped.
    EXPECT_EQ(rt::urlEncode("獄", "\xE7"), "%E7%8D%84");
}

TEST(ParseUrlVariables, ReadsPairsAndDecodesEscapesAndPlus) {
    const struct {
        std::string text;
        Vars vars;
    } cases[] = {
        {"a=1", {{"a", "1"}}},
        {"maio_key_and=abc&maio_per_and=30&chd=", {{"maio_key_and", "abc"}, {"maio_per_and", "30"}, {"chd", ""}}},
        {"k=a%20b+c", {{"k", "a b c"}}},
        {"k=%e7%8D%84%E8%88%8E", {{"k", "獄舎"}}},
        {"k=獄舎", {{"k", "獄舎"}}},
        {"k=x=y==", {{"k", "x=y=="}}},
        {"%41+b=%26%3D", {{"A b", "&="}}},
        {"a=1&A=2", {{"a", "1"}, {"A", "2"}}},
    };
    for (const auto& c : cases) {
        auto got = rt::parseUrlVariables(c.text);
        ASSERT_TRUE(got) << c.text;
        EXPECT_EQ(*got, c.vars) << c.text;
    }
}

TEST(ParseUrlVariables, AnyMalformedPartFailsTheWholeReply) {
    const char* cases[] = {
        "",              // no pair at all
        "a",             // no "="
        "a=1&b",         // a good pair does not save a bad one
        "a=1&",          // empty pair at the end
        "&a=1",          // ... at the start
        "a=1&&b=2",      // ... in the middle
        "=1",            // empty name
        "a=%",           // escapes cut short or not hex
        "a=%4",
        "a=%G1",
        "a=%4G",
        "%=1",
        "a=%FF",         // decodes to bytes that are not UTF-8
        "a=%C0%80",      // overlong form
        "a=%ED%A0%80",   // a surrogate
        "a=%E7%8D",      // a character cut short
        "a=1&a=2",       // a name given twice
        "a=1&%61=2",     // ... also when spelt with an escape
        "<html>error</html>",
    };
    for (const char* c : cases) EXPECT_FALSE(rt::parseUrlVariables(c)) << c;
}

TEST(ParseUrlVariables, ReadsBackWhatUrlEncodeWrote) {
    for (std::string v : {"", "獄舎 ゼルコ", "a+b&c=d%e", "~!*'()\n", "ca-app-pub-1234567890~0987654321"}) {
        auto got = rt::parseUrlVariables("k=" + rt::urlEncode(v) + "&" + rt::urlEncode(v + "x") + "=1");
        ASSERT_TRUE(got) << v;
        EXPECT_EQ(got->at("k"), v);
        EXPECT_EQ(got->at(v + "x"), "1");
    }
}

}  // namespace
