/*
 * Tests the sheet that joins nine section grids into one field of 84 by 69 cells. Since each
 * FakeSection cell holds a code made from its section number and local position, a value read from
 * the sheet tells where it came from. The tests cover joining, access by row and column, the
 * mapping between local and global cells, the weak hold on sections and the tables that the
 * constructor refuses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/grid/fake_field.h"
#include "field/grid/field_sheet.h"
#include "people/pathfinding/walk_map.h"
#include "platform/base/game_error.h"

namespace {

using zelko::FieldSheet;
using zelko::testing::FakeField;
using zelko::testing::FakeSection;

struct FieldSheetTest : ::testing::Test {
    FakeField field;
    FieldSheet& sheet = *field.sheet;
};

TEST_F(FieldSheetTest, JoinsTheNineGridsRowByRowInto84By69) {
    EXPECT_EQ(sheet.getName(), "fieldSheet");
    EXPECT_EQ(sheet.getFieldWidth(), 84);
    EXPECT_EQ(sheet.getFieldHeight(), 69);
    const auto& rows = sheet.getFieldData();
    ASSERT_EQ(rows.size(), 69u);
    for (int32_t y = 0; y < 69; ++y) {
        ASSERT_EQ(rows[y].size(), 84u) << "row " << y;
        for (int32_t x = 0; x < 84; ++x) {
            // Finds the section from the global cell. For x = 30, y = 1 it is 0 * 3 + 1 + 1 = 2
            // with local cell (2, 1), so the code is 20102.
            const int32_t n = (y / 23) * 3 + x / 28 + 1;
            ASSERT_EQ(rows[y][x], FakeSection::code(n, x % 28, y % 23)) << "cell " << x << ", " << y;
        }
    }
}

TEST_F(FieldSheetTest, GridAndSectionGridsAreSeparateCopies) {
    // Row 23, column 28 is the first cell of section 5. Each side is changed in turn, and neither
    // change may show in the other.
    field.section(5).grid[0][0] = -7;
    EXPECT_EQ(sheet.getCellStatus(23, 28), FakeSection::code(5, 0, 0));
    sheet.setCellStatus(23, 28, 1);
    EXPECT_EQ(field.section(5).grid[0][0], -7);
}

// The cell accessors take the row first.
TEST_F(FieldSheetTest, CellAccessorsTakeTheRowFirst) {
    EXPECT_EQ(sheet.getCellStatus(68, 83), FakeSection::code(9, 27, 22));
    EXPECT_EQ(sheet.getCellStatus(1, 30), FakeSection::code(2, 2, 1));
    sheet.setCellStatus(1, 30, 9);
    EXPECT_EQ(sheet.getCellStatus(1, 30), 9);
    EXPECT_EQ(sheet.getFieldData()[1][30], 9);
    // The same two numbers swapped name another cell: row 30, column 1 lies in section 4 at local
    // (1, 7), code 40701. Mixing up the arguments therefore cannot pass unnoticed.
    EXPECT_EQ(sheet.getCellStatus(30, 1), FakeSection::code(4, 1, 7));
}

TEST_F(FieldSheetTest, ReadingOutsideTheGridFailsAndWritingThereChangesNothing) {
    const struct {
        int32_t y, x;
    } outside[] = {{69, 0}, {0, 84}, {-1, 0}, {0, -1}, {69, 84}};
    // A copy, so that the comparison after the writes is against the old cells.
    const zelko::CellRows before = sheet.getFieldData();
    for (auto c : outside) {
        // The two accessors differ outside the grid: reading throws, while writing is silently
        // ignored.
        EXPECT_THROW((void)sheet.getCellStatus(c.y, c.x), rt::GameError) << c.y << ", " << c.x;
        sheet.setCellStatus(c.y, c.x, 1);
    }
    EXPECT_EQ(sheet.getFieldData(), before);
}

TEST_F(FieldSheetTest, SectionOriginsAndGlobalCells) {
    const struct {
        int32_t n, shiftX, shiftY;
    } origins[] = {{1, 0, 0}, {2, 28, 0}, {3, 56, 0}, {4, 0, 23}, {5, 28, 23},
                   {6, 56, 23}, {7, 0, 46}, {8, 28, 46}, {9, 56, 46}};
    for (auto o : origins) {
        EXPECT_EQ(sheet.fieldShiftX(field.section(o.n)), o.shiftX) << "section " << o.n;
        EXPECT_EQ(sheet.fieldShiftY(field.section(o.n)), o.shiftY) << "section " << o.n;
    }
    // Section 6 starts at (56, 23), so local x 3 becomes 59 and local y 4 becomes 27.
    EXPECT_EQ(sheet.getGlobalX(3, field.section(6)), 59);
    EXPECT_EQ(sheet.getGlobalY(4, field.section(6)), 27);

    // A section that is not in the table gets origin 0, so its global cell equals its local one.
    FakeSection stranger(10);
    EXPECT_EQ(sheet.fieldShiftX(stranger), 0);
    EXPECT_EQ(sheet.fieldShiftY(stranger), 0);
    EXPECT_EQ(sheet.getGlobalX(3, stranger), 3);
}

TEST_F(FieldSheetTest, GlobalToFieldFindsTheSectionHoldingTheCell) {
    const struct {
        int32_t x, y, n;  // n 0: none
    } cases[] = {{0, 0, 1},   {27, 22, 1}, {28, 22, 2}, {0, 23, 4},  {56, 23, 6}, {83, 68, 9},
                 {84, 0, 0},  {0, 69, 0},  {-1, 0, 0},  {0, -1, 0}, {83, 69, 0}};
    for (auto c : cases) {
        auto s = sheet.globalToField(c.x, c.y);
        // The cast holds because FakeField puts nothing but FakeSections into the table. A null
        // result, for a cell in no section, maps to 0.
        const int32_t got = s ? static_cast<FakeSection&>(*s).number : 0;
        EXPECT_EQ(got, c.n) << "cell " << c.x << ", " << c.y;
    }
}

// A section that is gone is no longer found, and the sheet does not keep it alive.
TEST_F(FieldSheetTest, HoldsItsSectionsWeakly) {
    std::weak_ptr<FakeSection> five = field.sections[4];
    // Index 4 is section 5, which covers columns 28 to 55 and rows 23 to 45 and so held cell (30,
    // 30).
    field.sections[4].reset();
    EXPECT_TRUE(five.expired());
    EXPECT_EQ(sheet.globalToField(30, 30), nullptr);
    EXPECT_NE(sheet.globalToField(0, 0), nullptr);
}

TEST_F(FieldSheetTest, FeedsThePathFindersWalkMap) {
    sheet.setCellStatus(68, 83, 6);
    auto map = zelko::buildWalkMap(sheet.getFieldData());
    ASSERT_EQ(map->size(), 69u);
    EXPECT_EQ((*map)[68].size(), 84u);
}

TEST(FieldSheetJoin, RefusesATableThatIsNotThreeByThreeOfFullGrids) {
    FakeField good;
    struct Case {
        std::string name;
        FieldSheet::SectionTable table;
    };
    // Each case copies this sound table and spoils one thing, so a refusal can only come from that
    // fault. The copies share the sections; the grids that get damaged belong to fresh ones.
    auto table = good.table();
    std::vector<Case> cases;
    cases.push_back({"two rows", FieldSheet::SectionTable(table.begin(), table.begin() + 2)});
    {
        auto t = table;
        t[1].pop_back();
        cases.push_back({"short table row", t});
    }
    {
        auto t = table;
        t[2][1] = nullptr;
        cases.push_back({"missing section", t});
    }
    {
        auto narrow = std::make_shared<FakeSection>(4);
        // Row 5 is left with 27 cells while the grid still has 23 rows, so checking the row count
        // is not enough.
        narrow->grid[5].pop_back();
        auto t = table;
        t[1][0] = narrow;
        cases.push_back({"ragged grid", t});
    }
    {
        auto low = std::make_shared<FakeSection>(9);
        low->grid.pop_back();
        auto t = table;
        t[2][2] = low;
        cases.push_back({"short grid", t});
    }
    for (auto& c : cases) {
        EXPECT_THROW(FieldSheet sheet(c.table), rt::GameError) << c.name;
    }
}

}  // namespace
