/*
 * Tests the cell arithmetic, the rows kept by FieldElements and the writing of such rows into a
 * sheet. The footprint tests write kRoom into a FakeField, whose cells start out with distinct
 * codes, so a cell written in the wrong place shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "field/grid/fake_field.h"
#include "field/grid/field_elements.h"
#include "field/grid/field_geometry.h"
#include "field/grid/write_footprint.h"
#include "people/pathfinding/a_star.h"

namespace {

using zelko::AStar;
using zelko::CellRows;
using zelko::FieldElements;
using zelko::testing::FakeField;
namespace geo = zelko::field_geometry;

constexpr int32_t X = AStar::X, R = AStar::ROOM_FLOOR;

const CellRows kRoom = {
    {X, X, X, X, X}, {X, R, R, R, X}, {X, R, R, R, X}, {X, R, R, R, X}, {X, X, R, X, X},
};

TEST(FieldGeometry, FieldIsNineSectionsOfThirtyPointCells) {
    EXPECT_EQ(geo::FIELD_COLUMNS, 84);
    EXPECT_EQ(geo::FIELD_ROWS, 69);
    EXPECT_EQ(geo::SECTION_WIDTH, 840);
    EXPECT_EQ(geo::SECTION_HEIGHT, 690);
    EXPECT_EQ(geo::cellCentre(0), 15);
    EXPECT_EQ(geo::cellCentre(83), 2505);
}

TEST(FieldGeometry, PointOnACellEdgeBelongsToTheCellBefore) {
    const struct {
        double p;
        int32_t cell;
    } cases[] = {{30, 0},   {30.5, 1},  {0, -1},   {0.01, 0},    {29.99, 0}, {60, 1},
                 {840, 27}, {841, 28},  {2520, 83}, {-0.5, -1}, {-30, -2}, {-45, -2}, {-60.5, -3},
                 {std::numeric_limits<double>::quiet_NaN(), -1}};
    // The expected cells follow ceil(p / 30) - 1: 30 gives 0, 30.5 gives 1, and 0 gives -1, which
    // is outside the grid. NaN must give -1 as well.
    for (auto c : cases) EXPECT_EQ(geo::cellOf(c.p), c.cell) << "coordinate " << c.p;
}

TEST(FieldElements, KeepsItsRowsAndMeasuresTheFirstRow) {
    FieldElements room(kRoom);
    EXPECT_EQ(room.getElement(), kRoom);
    EXPECT_EQ(&room.getElement(), &room.getElement()) << "the rows themselves, not a copy";
    EXPECT_EQ(room.getElementWidth(), 5);
    EXPECT_EQ(room.getElementHeight(), 5);

    // The rows differ in length on purpose: the width is 3 from the first row, although the second
    // holds one cell.
    FieldElements wide({{1, 1, 1}, {1}});
    EXPECT_EQ(wide.getElementWidth(), 3);
    EXPECT_EQ(wide.getElementHeight(), 2);

    // Without rows there is no first row to measure, so the width must come out as 0.
    FieldElements none({});
    EXPECT_EQ(none.getElementWidth(), 0);
    EXPECT_EQ(none.getElementHeight(), 0);
}

TEST(WriteFootprint, TopLeftCodeOnTheGivenCellRowByRow) {
    FakeField field;
    auto& sheet = *field.sheet;
    zelko::writeFootprint(sheet, FieldElements(kRoom), 30, 10);  // x first
    for (int32_t i = 0; i < 5; ++i)
        for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(sheet.getCellStatus(10 + i, 30 + k), kRoom[i][k]);
    // kRoom[4][2] written from column 30 and row 10 lands on row 14, column 32.
    EXPECT_EQ(sheet.getCellStatus(14, 32), R) << "the door in the middle of the bottom row";
    EXPECT_NE(sheet.getCellStatus(15, 32), R);
    EXPECT_NE(sheet.getCellStatus(10, 35), X);
}

TEST(WriteFootprint, CellsOutsideTheGridAreSkipped) {
    FakeField field;
    auto& sheet = *field.sheet;
    // From column 81 and row 66 only three columns and three rows fit, so the last cell written is
    // kRoom[2][2] at row 68, column 83.
    zelko::writeFootprint(sheet, FieldElements(kRoom), 81, 66);
    EXPECT_EQ(sheet.getCellStatus(66, 81), X);
    EXPECT_EQ(sheet.getCellStatus(68, 83), R);
    EXPECT_EQ(sheet.getFieldWidth(), 84);
    EXPECT_EQ(sheet.getFieldHeight(), 69);
    for (const auto& row : sheet.getFieldData()) EXPECT_EQ(row.size(), 84u);
}

}  // namespace
