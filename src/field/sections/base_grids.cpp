/*
 * Draws the starting cell codes of a field section in code instead of storing full tables.
 * sectionBaseGrid picks a drawing by section number, fills a Grid with one floor code, then lays
 * walls, crush walls and seats over it through chained calls. Later calls overwrite earlier ones,
 * so the order within a chain matters. Each call builds new rows and returns them by value, so a
 * caller can change its copy freely.
 */
#include "field/sections/base_grids.h"

#include <initializer_list>
#include <string>

#include "field/grid/field_geometry.h"
#include "platform/base/game_error.h"

namespace zelko {

namespace {

using field_geometry::SECTION_COLUMNS;
using field_geometry::SECTION_ROWS;

constexpr int32_t kFloor = 0, kWall = 1, kSeat = 2, kRoomFloor = 5, kCrushWall = 6;

// Both ends are included: {1, 12} covers twelve cells.
struct Span {
    int first, last;
};

// Coordinates count from 0 and are not checked, so they must stay within SECTION_COLUMNS and
// SECTION_ROWS. The drawing methods return the grid itself, which allows the chains below.
class Grid {
public:
    explicit Grid(int32_t fill)
        : rows_(SECTION_ROWS, std::vector<int32_t>(SECTION_COLUMNS, fill)) {}

    // Takes several spans so that a wall with openings is one call: {1, 12} and {15, 26} leave
    // columns 13 and 14 as they were.
    Grid& row(int y, std::initializer_list<Span> xs, int32_t code) {
        for (Span s : xs)
            for (int x = s.first; x <= s.last; ++x) rows_[y][x] = code;
        return *this;
    }
    Grid& col(int x, std::initializer_list<Span> ys, int32_t code) {
        for (Span s : ys)
            for (int y = s.first; y <= s.last; ++y) rows_[y][x] = code;
        return *this;
    }
    // Single cells of a row or a column.
    Grid& rowCells(int y, std::initializer_list<int> xs, int32_t code) {
        for (int x : xs) rows_[y][x] = code;
        return *this;
    }
    Grid& colCells(int x, std::initializer_list<int> ys, int32_t code) {
        for (int y : ys) rows_[y][x] = code;
        return *this;
    }
    // Moves the rows out, so it ends a chain; the grid is not to be drawn on afterwards.
    CellRows take() { return std::move(rows_); }

private:
    CellRows rows_;
};

constexpr int kLastColumn = SECTION_COLUMNS - 1;
constexpr int kLastRow = SECTION_ROWS - 1;

}  // namespace

CellRows sectionBaseGrid(int section) {
    switch (section) {
        case 1:
            // The crush walls replace single cells of walls already drawn, so they must follow
            // them; the other way round the wall would cover them.
            return Grid(kFloor)
                .row(0, {{0, kLastColumn}}, kWall)
                .rowCells(0, {7, 14, 20}, kCrushWall)
                .col(0, {{1, kLastRow}}, kWall)
                .colCells(0, {8, 10, 17}, kCrushWall)
                .col(16, {{12, kLastRow}}, kWall)
                .take();
        case 2:
            // Row 10 keeps floor at columns 13 and 14, between its two spans, and at column 0.
            return Grid(kFloor)
                .row(0, {{0, kLastColumn}}, kWall)
                .rowCells(0, {7, 14, 21}, kCrushWall)
                .row(10, {{1, 12}, {15, 26}}, kWall)
                .take();
        case 3:
            // The wall in the last column starts at row 1 because row 0 has already filled the
            // corner.
            return Grid(kFloor)
                .row(0, {{0, kLastColumn}}, kWall)
                .rowCells(0, {0, 1, 7, 8, 9}, kCrushWall)
                .col(kLastColumn, {{1, 21}}, kWall)
                .colCells(kLastColumn, {kLastRow}, kCrushWall)
                .take();
        case 4:
            // The bottom wall leaves columns 11 to 16 out, and the wall in column 16 ends at row
            // 17.
            return Grid(kFloor)
                .col(0, {{0, 21}}, kWall)
                .colCells(0, {6, 12, 18, 21}, kCrushWall)
                .col(16, {{0, 17}}, kWall)
                .row(kLastRow, {{0, 10}, {17, kLastColumn}}, kWall)
                .take();
        case 5:
            // Rows 0 and 13 share the same opening at columns 13 and 14; the one in the last row
            // is wider, columns 11 to 16.
            return Grid(kFloor)
                .row(0, {{1, 12}, {15, 26}}, kWall)
                .row(13, {{1, 12}, {15, 26}}, kWall)
                .row(kLastRow, {{0, 10}, {17, kLastColumn}}, kWall)
                .take();
        case 6:
            // Columns 6 to 9 of the last row stay floor, a gap of four cells.
            return Grid(kFloor)
                .col(kLastColumn, {{0, 21}}, kWall)
                .colCells(kLastColumn, {1}, kCrushWall)
                .row(kLastRow, {{0, 5}, {10, kLastColumn}}, kWall)
                .take();
        case 7:
            // Filled with the room floor code instead of the plain one. Row 19 gets four separate
            // wall pieces, each three cells long.
            return Grid(kRoomFloor)
                .col(0, {{0, 21}}, kWall)
                .colCells(0, {4, 11, 17}, kCrushWall)
                .col(kLastColumn, {{0, 21}}, kWall)
                .row(19, {{3, 5}, {9, 11}, {16, 18}, {22, 24}}, kWall)
                .row(kLastRow, {{0, kLastColumn}}, kWall)
                .rowCells(kLastRow, {3, 9, 18, 23}, kCrushWall)
                .take();
        case 8:
            // Both inner walls skip rows 5 to 10, which leaves a six-row passage at columns 10 and
            // 17.
            return Grid(kFloor)
                .col(10, {{0, 4}, {11, 21}}, kWall)
                .col(17, {{0, 4}, {11, 21}}, kWall)
                .row(kLastRow, {{0, kLastColumn}}, kWall)
                .rowCells(kLastRow, {1, 6, 9, 14, 19, 23}, kCrushWall)
                .take();
        case 9:
            // The seats are the power plant's bikes.
            return Grid(kRoomFloor)
                .col(0, {{0, 21}}, kWall)
                .col(kLastColumn, {{0, 21}}, kWall)
                .colCells(kLastColumn, {11, 15}, kCrushWall)
                .rowCells(3, {1, 2, 24, 26}, kSeat)
                .rowCells(6, {1, 2, 24, 26}, kSeat)
                .rowCells(9, {1, 2, 24, 26}, kSeat)
                .rowCells(20, {3, 5, 7, 9, 11, 18, 20, 22, 24}, kSeat)
                .row(kLastRow, {{0, kLastColumn}}, kWall)
                .rowCells(kLastRow, {2, 11, 15}, kCrushWall)
                .take();
        default:
            // Reached by any number outside 1 to 9, 0 included, so a wrong section fails here and
            // does not yield an empty grid.
            throw rt::GameError("sectionBaseGrid: there is no section " + std::to_string(section));
    }
}

}  // namespace zelko
