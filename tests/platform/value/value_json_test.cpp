/*
 * Checks that valueFromJson and valueToJson round-trip nested data, and that malformed text raises
 * GameError instead of giving a value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/game_error.h"
#include "platform/value/value_json.h"

namespace {

TEST(ValueJson, ReadsEveryKindAndWritesItBack) {
    const rt::Value v = rt::valueFromJson(R"({"money": 1500, "name": "ゼルコ", "flags": [true, null, 2.5],
                                            "fieldContains": [[{"classKey": "Room", "level": 1}]]})");
    const rt::Object& o = v.asObject();
    EXPECT_EQ(o.get("money")->asNumber(), 1500);
    EXPECT_EQ(o.get("name")->asText(), "ゼルコ");
    EXPECT_TRUE(o.get("flags")->asArray().at(0)->asBool());
    EXPECT_TRUE(o.get("flags")->asArray().at(1)->isNull());
    EXPECT_EQ(o.get("fieldContains")->asArray().at(0)->asArray().at(0)->asObject().get("classKey")->asText(), "Room");
    EXPECT_EQ(rt::valueFromJson(rt::valueToJson(v)), v);

    rt::Array holes;
    // Setting index 2 of an empty array leaves holes at 0 and 1. JSON can express neither a hole
    // nor NaN, so all three elements are written as null.
    holes.set(2, rt::Value(std::nan("")));
    EXPECT_EQ(rt::valueToJson(rt::Value(holes)), "[null,null,null]");
}

TEST(ValueJson, TextThatIsNotJsonIsRefused) {
    for (const char* bad : {"", "{", "[1,]", "{'a': 1}", "nan"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(rt::valueFromJson(bad), rt::GameError);
    }
}

}  // namespace
