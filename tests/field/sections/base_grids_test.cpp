/*
 * Pins down the nine sections' base grids, first one at a time and then joined into a single walk
 * grid. The single-section tests check size, independence of the returned copies and chosen cells.
 * The joined tests scan the whole field for its border, seats, open cells and the passages between
 * neighbouring sections. Joined coordinates are global: a section's column offset is a multiple of
 * 28 and its row offset a multiple of 23.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "field/sections/base_grids.h"
#include "platform/base/game_error.h"
#include "section_field.h"

namespace zelko::testing {
namespace {

TEST(BaseGrids, EachIs23RowsOf28AndFreshOnEveryCall) {
    for (int n = 1; n <= 9; ++n) {
        CellRows grid = sectionBaseGrid(n);
        // Sizes are asserted first because the writes and reads at [5][5] would run out of bounds
        // on a shorter grid.
        ASSERT_EQ(grid.size(), 23u) << n;
        for (const auto& row : grid) ASSERT_EQ(row.size(), 28u) << n;
        // Writing 77 into the returned grid must not show up in the next call, which would happen
        // if callers shared one table.
        grid[5][5] = 77;
        EXPECT_NE(sectionBaseGrid(n)[5][5], 77) << n;
    }
    EXPECT_THROW(sectionBaseGrid(0), rt::GameError);
    EXPECT_THROW(sectionBaseGrid(10), rt::GameError);
}

// Cells of each section's base grid, local (x, y), that the layout depends on.
TEST(BaseGrids, WallsOpeningsAndFloorsWhereTheLayoutHasThem) {
    struct Cell {
        int section, x, y, code;
    };
    // Entries give x before y, but the grid is indexed row first. {7, 27, 21, 1} therefore reads
    // row 21, column 27 of section 7 and expects 1.
    const Cell cells[] = {
        {1, 0, 0, 1},   {1, 7, 0, 6},   {1, 20, 0, 6},  {1, 21, 0, 1},  {1, 0, 8, 6},   {1, 0, 22, 1},
        {1, 16, 11, 0}, {1, 16, 12, 1}, {1, 16, 22, 1}, {1, 27, 22, 0}, {2, 21, 0, 6},  {2, 0, 10, 0},
        {2, 1, 10, 1},  {2, 12, 10, 1}, {2, 13, 10, 0}, {2, 14, 10, 0}, {2, 26, 10, 1}, {2, 27, 10, 0},
        {3, 0, 0, 6},   {3, 9, 0, 6},   {3, 10, 0, 1},  {3, 27, 1, 1},  {3, 27, 21, 1}, {3, 27, 22, 6},
        {4, 0, 0, 1},   {4, 0, 21, 6},  {4, 0, 22, 1},  {4, 16, 17, 1}, {4, 16, 18, 0}, {4, 10, 22, 1},
        {4, 11, 22, 0}, {4, 16, 22, 0}, {4, 17, 22, 1}, {5, 0, 0, 0},   {5, 13, 0, 0},  {5, 15, 13, 1},
        {5, 27, 13, 0}, {5, 11, 22, 0}, {5, 17, 22, 1}, {6, 27, 0, 1},  {6, 27, 1, 6},  {6, 27, 22, 1},
        {6, 5, 22, 1},  {6, 6, 22, 0},  {6, 9, 22, 0},  {6, 10, 22, 1}, {7, 1, 1, 5},   {7, 0, 22, 1},
        {7, 0, 17, 6},  {7, 27, 21, 1}, {7, 2, 19, 5},  {7, 3, 19, 1},  {7, 24, 19, 1}, {7, 23, 22, 6},
        {8, 10, 4, 1},  {8, 10, 5, 0},  {8, 17, 10, 0}, {8, 17, 11, 1}, {8, 17, 21, 1}, {8, 23, 22, 6},
        {9, 0, 21, 1},  {9, 27, 11, 6}, {9, 27, 15, 6}, {9, 26, 9, 2},  {9, 25, 9, 5},  {9, 24, 20, 2},
        {9, 15, 22, 6}, {9, 1, 1, 5},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(sectionBaseGrid(c.section)[c.y][c.x], c.code)
            << "section " << c.section << " cell (" << c.x << ", " << c.y << ")";
    }
}

class JoinedGrid : public ::testing::Test {
protected:
    SectionField f;
    int32_t count(int32_t code) const {
        int32_t n = 0;
        for (const auto& row : f.sheet->getFieldData())
            for (int32_t c : row) n += c == code;
        return n;
    }
};

TEST_F(JoinedGrid, IsWalledAllRoundWith38BreakableCellsAllOnTheBorder) {
    // Three sections of 28 columns make 84, and three of 23 rows make 69. The loops below rely on
    // these sizes, hence ASSERT.
    ASSERT_EQ(f.sheet->getFieldWidth(), 84);
    ASSERT_EQ(f.sheet->getFieldHeight(), 69);
    int32_t onBorder = 0;
    for (int32_t y = 0; y < 69; ++y) {
        for (int32_t x = 0; x < 84; ++x) {
            const bool border = x == 0 || y == 0 || x == 83 || y == 68;
            const int32_t c = f.code(x, y);
            if (border) {
                EXPECT_TRUE(c == 1 || c == 6) << x << ", " << y;
            }
            if (c == 6) {
                // Together with the border check above, this works both ways: the border holds
                // only 1 and 6, and a 6 stands nowhere else.
                EXPECT_TRUE(border) << x << ", " << y;
                ++onBorder;
            }
        }
    }
    EXPECT_EQ(onBorder, 38);
}

TEST_F(JoinedGrid, TheOnlySeatsAreThe21BikeSeatsOfThePlant) {
    EXPECT_EQ(count(2), 21);
    for (int32_t y = 0; y < 69; ++y)
        for (int32_t x = 0; x < 84; ++x)
            if (f.code(x, y) == 2) {
                // Column 56 and row 46 are where section 9 begins, at 2 * 28 and 2 * 23.
                EXPECT_TRUE(x >= 56 && y >= 46) << x << ", " << y;
            }
    for (int32_t code : {3, 4, 9}) EXPECT_EQ(count(code), 0) << code;
}

// The room a new character is drawn in: columns 1 to 83 and rows 1 to 68.
TEST_F(JoinedGrid, Holds4107OpenCellsWhereNewPeopleAppear) {
    int32_t open = 0;
    // Column 83 and row 68 are inside the range but add nothing, since the border holds only codes
    // 1 and 6.
    for (int32_t y = 1; y < 69; ++y)
        for (int32_t x = 1; x < 84; ++x) open += f.code(x, y) == 0;
    EXPECT_EQ(open, 4107);
}

// Walkable pairs of neighbouring cells across the line between two sections.
TEST_F(JoinedGrid, TheBottomSectionsOpenOnlyUpwardsThroughTheirGaps) {
    auto walkable = [&](int32_t x, int32_t y) {
        const int32_t c = f.code(x, y);
        return c != 1 && c != 6 && c != 9;
    };
    // Lists the local columns where the section's last row and the row below it are both walkable.
    // For section 5, x0 is 28 and y is 23 + 22 = 45, so rows 45 and 46 are compared.
    auto across = [&](int32_t upperSection) {
        std::vector<int32_t> columns;
        const int32_t x0 = 28 * ((upperSection - 1) % 3), y = 23 * ((upperSection - 1) / 3) + 22;
        for (int32_t x = x0; x < x0 + 28; ++x)
            if (walkable(x, y) && walkable(x, y + 1)) columns.push_back(x - x0);
        return columns;
    };
    // Counts open pairs across a section's right edge. For section 7 that is columns 27 and 28
    // over rows 46 to 68. The section needs a neighbour on its right, or x + 1 would leave the
    // grid.
    auto beside = [&](int32_t leftSection) {
        int32_t pairs = 0;
        const int32_t x = 28 * ((leftSection - 1) % 3) + 27, y0 = 23 * ((leftSection - 1) / 3);
        for (int32_t y = y0; y < y0 + 23; ++y) pairs += walkable(x, y) && walkable(x + 1, y);
        return pairs;
    };
    EXPECT_EQ(across(4), (std::vector<int32_t>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(across(5), (std::vector<int32_t>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(across(6), (std::vector<int32_t>{6, 7, 8, 9}));
    EXPECT_EQ(beside(7), 0);
    EXPECT_EQ(beside(8), 0);
}

}  // namespace
}  // namespace zelko::testing
