/*
 * Checks the floor plans that facilities lay on the walk grid, without placing them in a section.
 * Each facility is made on its own and its getElement rows are searched by cell code: 1 is closed,
 * 2 a seat, 9 a table, and 3 and 4 the two tray counters. cellsOf finds the cells of one code, and
 * openings lists the gaps along one edge. A change to a floor plan shows up here as a changed
 * size, count or entrance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/objects/slot_objects.h"
#include "field/unique/bath.h"
#include "field/unique/factory.h"
#include "field/unique/laundry.h"
#include "field/unique/pet_house.h"
#include "field/unique/sewing.h"
#include "field/unique/shokudo.h"
#include "platform/runtime/headless_runtime.h"

namespace zelko {
namespace {

// A column and a row, in that order, although the rows are indexed as rows[y][x]. The equality
// operator lets whole lists of cells be compared.
struct Cell {
    int32_t x, y;
    bool operator==(const Cell&) const = default;
};

// Goes through the rows from top to bottom and each from left to right, so an expected list with
// several cells must be in that order.
std::vector<Cell> cellsOf(const CellRows& rows, int32_t code) {
    std::vector<Cell> found;
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == code) found.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
    return found;
}

using Make = std::function<std::shared_ptr<FieldObject>()>;

// Holds a function and not a finished object, so a facility is made only when a test asks for it,
// after its HeadlessRuntime exists.
struct Facility {
    const char* name;
    Make make;
    int32_t columns, rows, seats, tables;
};

std::vector<Facility> facilities() {
    return {
        {"Shokudo", [] { return std::make_shared<Shokudo>(); }, 18, 22, 96, 48},
        {"Bath", [] { return std::make_shared<Bath>(); }, 15, 7, 0, 0},
        {"Factory", [] { return std::make_shared<Factory>(); }, 18, 20, 16, 0},
        {"Sewing", [] { return std::make_shared<Sewing>(); }, 10, 22, 36, 0},
        {"Laundry", [] { return std::make_shared<Laundry>(); }, 10, 22, 16, 0},
        {"Pet_House", [] { return std::make_shared<Pet_House>(); }, 6, 9, 0, 0},
    };
}

TEST(FacilityFootprints, SizesSeatsAndTables) {
    rt::HeadlessRuntime runtime;
    for (const Facility& f : facilities()) {
        auto o = f.make();
        EXPECT_EQ(o->getSizeX(), f.columns) << f.name;
        EXPECT_EQ(o->getSizeY(), f.rows) << f.name;
        // getSizeX gives a single number for the whole plan, so each row is measured to catch one
        // that is too short or too long.
        for (const auto& row : o->getElement()) EXPECT_EQ(static_cast<int32_t>(row.size()), f.columns) << f.name;
        EXPECT_EQ(cellsOf(o->getElement(), 2).size(), static_cast<size_t>(f.seats)) << f.name;
        EXPECT_EQ(cellsOf(o->getElement(), 9).size(), static_cast<size_t>(f.tables)) << f.name;
        // The default plan and the current one must agree on a newly made facility.
        EXPECT_EQ(o->createDefaultElement(), o->getElement()) << f.name;
        EXPECT_FALSE(o->mouseChildren) << f.name;
    }
}

// The walk grid must hold one tray pick-up and one tray return counter: only the canteen has them.
TEST(FacilityFootprints, OnlyTheCanteenHoldsTheTrayCounters) {
    rt::HeadlessRuntime runtime;
    for (const Facility& f : facilities()) {
        auto o = f.make();
        // The name is compared as a std::string, since comparing two char pointers would compare
        // addresses.
        const bool canteen = f.name == std::string("Shokudo");
        // Column 5, row 3 is the pick-up, and the return counter is in the same row six columns to
        // the right. Comparing whole lists also rules out a second counter elsewhere in the plan.
        const std::vector<Cell> pickUp = canteen ? std::vector<Cell>{{5, 3}} : std::vector<Cell>{};
        const std::vector<Cell> handBack = canteen ? std::vector<Cell>{{11, 3}} : std::vector<Cell>{};
        EXPECT_EQ(cellsOf(o->getElement(), 3), pickUp) << f.name;
        EXPECT_EQ(cellsOf(o->getElement(), 4), handBack) << f.name;
    }
    // The other slot objects are made by key, and must not bring in a second pair of counters
    // either.
    for (const char* key : {"Blank", "Room", "Toilet", "Study", "Menkai", "Sirabe", "Goraku", "Medical", "Kansyu"}) {
        auto o = makeSlotObject(key);
        EXPECT_TRUE(cellsOf(o->getElement(), 3).empty() && cellsOf(o->getElement(), 4).empty()) << key;
    }
}

// The open cells of a footprint's edge: column `edgeColumn` or row `edgeRow` (the other -1).
std::vector<int32_t> openings(const CellRows& rows, int32_t edgeColumn, int32_t edgeRow) {
    // Any code other than 1 counts as open, so a seat on the edge would be listed too. The column
    // wins when it is not negative, and edgeRow is read only otherwise; the result holds row
    // numbers for a column and column numbers for a row.
    std::vector<int32_t> open;
    if (edgeColumn >= 0) {
        for (size_t y = 0; y < rows.size(); ++y)
            if (rows[y][static_cast<size_t>(edgeColumn)] != 1) open.push_back(static_cast<int32_t>(y));
    } else {
        const auto& row = rows[static_cast<size_t>(edgeRow)];
        for (size_t x = 0; x < row.size(); ++x)
            if (row[x] != 1) open.push_back(static_cast<int32_t>(x));
    }
    return open;
}

TEST(FacilityFootprints, TheWaysIn) {
    rt::HeadlessRuntime runtime;
    // The canteen is entered from the left through rows 8 to 13, and its top edge is closed. The
    // bath and the factory are the other way round, with gaps in the top row and a closed left
    // edge.
    EXPECT_EQ(openings(Shokudo().getElement(), 0, -1), (std::vector<int32_t>{8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(openings(Shokudo().getElement(), -1, 0), std::vector<int32_t>{});
    EXPECT_EQ(openings(Bath().getElement(), -1, 0), (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(openings(Bath().getElement(), 0, -1), std::vector<int32_t>{});
    EXPECT_EQ(openings(Factory().getElement(), -1, 0), (std::vector<int32_t>{11, 12, 13, 14}));
    EXPECT_EQ(openings(Factory().getElement(), 0, -1), std::vector<int32_t>{});
    // The laundry and the sewing shop are walled only where their rows of machines are.
    std::vector<int32_t> fromRow2;
    // The plans are 22 rows high, so this runs from 2 to 21. In the laundry only rows 0 and 1 are
    // closed on both sides.
    for (int32_t y = 2; y < 22; ++y) fromRow2.push_back(y);
    std::vector<int32_t> allRows = {0, 1};
    allRows.insert(allRows.end(), fromRow2.begin(), fromRow2.end());
    EXPECT_EQ(openings(Laundry().getElement(), 0, -1), fromRow2);
    // Column 9 is the right edge, as both plans are 10 columns wide.
    EXPECT_EQ(openings(Laundry().getElement(), 9, -1), fromRow2);
    EXPECT_EQ(openings(Sewing().getElement(), 0, -1), allRows);
    EXPECT_EQ(openings(Sewing().getElement(), 9, -1), allRows);
}

// Checks all 54 cells of the 6 by 9 plan. The floor is columns 1 to 4 by rows 3 to 7, which makes
// 20 open cells, and the door adds rows 5 and 6 of column 0; the other 32 are closed, including
// the three full rows at the top.
TEST(FacilityFootprints, TheChickenHouseIsOpenFloorInsideAWallOpenToTheLeft) {
    const CellRows rows = Pet_House().getElement();
    for (int32_t y = 0; y < 9; ++y) {
        for (int32_t x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x <= 4 && y >= 3 && y <= 7;
            const bool door = x == 0 && (y == 5 || y == 6);
            EXPECT_EQ(rows[y][x], inside || door ? 0 : 1) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace zelko
