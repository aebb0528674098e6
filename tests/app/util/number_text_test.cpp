/*
 * Checks that numberToText gives the shortest digits that read back as the same double, laid out
 * as JavaScript prints numbers.
 */
#include "app/util/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The cases sit on both sides of the switch to exponent form: 0.000001 stays plain and 1e-7 does
// not. Negative zero loses its sign.
TEST(NumberToText, PrintsAsTheRuntimeDoes) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1000, "-1000"},
        {999999999999, "999999999999"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.5, "1.5"},
        {123.456, "123.456"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {123456789012345680000.0, "123456789012345680000"},
        {0.000001, "0.000001"},
        {0.0000001, "1e-7"},
        {1.25e-7, "1.25e-7"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(zelko::numberToText(c.v), c.text) << c.text;
}

}  // namespace
