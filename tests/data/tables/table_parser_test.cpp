#include "data/tables/table_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zelko {
namespace {

std::vector<std::string> cellsOf(const TableRow& row) {
    std::vector<std::string> out;
    for (size_t i = 0; i < row.size(); ++i) out.push_back(row.cell(i));
    return out;
}

TEST(TableParser, PlaceholderThenOneRowPerNonEmptyLine) {
    Table t = parseTable("a,b\r\r\rc,d\r");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(cellsOf(t[0]), (std::vector<std::string>{"1", "1"}));
    EXPECT_FALSE(t[0].isText());
    EXPECT_EQ(cellsOf(t[1]), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(cellsOf(t[2]), (std::vector<std::string>{"c", "d"}));
    // The same rows without the empty lines.
    Table plain = parseTable("a,b\rc,d");
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(cellsOf(plain[2]), cellsOf(t[2]));
}

TEST(TableParser, LineCases) {
    struct Case {
        const char* line;
        bool isText;
        std::vector<std::string> cells;
    };
    const std::vector<Case> cases = {
        // Only the first "@" becomes a line break.
        {"one@two@three", true, {"one\rtwo@three"}},
        // The first "@" and the first full-width "＠" each become one.
        {"x@y＠z＠w@v", true, {"x\ry\rz＠w@v"}},
        // Empty cells are dropped, also at the end.
        {"ab,,cd,", false, {"ab", "cd"}},
        {",,,", false, {}},
        // Cells are not trimmed; a line of spaces is a row.
        {" a , b", false, {" a ", " b"}},
        {"   ", true, {"   "}},
        // A line feed is an ordinary character.
        {"p\nq", true, {"p\nq"}},
        // The break stays inside its cell.
        {"first@line,second", false, {"first\rline", "second"}},
    };
    for (const Case& c : cases) {
        Table t = parseTable(c.line);
        ASSERT_EQ(t.size(), 2u) << c.line;
        EXPECT_EQ(t[1].isText(), c.isText) << c.line;
        EXPECT_EQ(cellsOf(t[1]), c.cells) << c.line;
    }
}

TEST(TableParser, EmptyTextHasOnlyThePlaceholder) {
    EXPECT_EQ(parseTable("").size(), 1u);
    EXPECT_EQ(parseTable("\r\r").size(), 1u);
}

TEST(TableRow, CellConversions) {
    struct Case {
        const char* cell;
        int32_t asInt;
        double asReal;  // NaN: not a number
    };
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {"12", 12, 12},       {"12.9", 12, 12.9}, {"-3.7", -3, -3.7}, {"+4", 4, 4},
        {" 7 ", 7, 7},        {"1e3", 1000, 1000}, {".5", 0, 0.5},     {"abc", 0, nan},
        {"12abc", 0, nan},    {"", 0, nan},        {"  ", 0, nan},     {"nan", 0, nan},
        {"inf", 0, nan},      {"0x10", 0, nan},    {"-", 0, nan},      {"4294967297", 1, 4294967297.0},
        // Beyond the range of a real: too large is infinite, too small is zero.
        {"1e400", 0, inf},    {"-1e400", 0, -inf}, {"1e-400", 0, 0},   {"-1e-400", 0, 0},
    };
    for (const Case& c : cases) {
        TableRow row = TableRow::cells({c.cell, "x"});
        EXPECT_EQ(row.intAt(0), c.asInt) << '"' << c.cell << '"';
        if (std::isnan(c.asReal)) {
            EXPECT_TRUE(std::isnan(row.realAt(0))) << '"' << c.cell << '"';
        } else {
            EXPECT_DOUBLE_EQ(row.realAt(0), c.asReal) << '"' << c.cell << '"';
        }
    }
    TableRow row = TableRow::cells({"5"});
    EXPECT_EQ(row.intAt(3), 0);
    EXPECT_TRUE(std::isnan(row.realAt(3)));
    EXPECT_EQ(row.cell(3), "");
}

TEST(TableRow, JoinedText) {
    EXPECT_EQ(TableRow::text("name").joined(), "name");
    EXPECT_EQ(TableRow::cells({"a", "b", "c"}).joined(), "a,b,c");
}

}  // namespace
}  // namespace zelko
