/*
 * Joins the sections' grids into one walk grid, converts between section and global cells, and
 * reports writes to observers. The constructor checks and copies each base grid, so later changes
 * to a section's own grid do not reach the joined one; setCellStatus is the way in. A write only
 * raises a flag, and the frame listener lowers it and notifies, which folds many writes into one
 * notice. Sections are held weakly, so lookups pass over any that are gone.
 */
#include "field/grid/field_sheet.h"

#include <string>

#include "field/grid/field_geometry.h"
#include "platform/base/game_error.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {

using namespace field_geometry;

std::string where(size_t row, size_t column) {
    return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

// The section's grid must be 23 full rows of 28, so that the joined rows line up.
void checkSectionGrid(const CellRows& grid, size_t row, size_t column) {
    bool fits = grid.size() == static_cast<size_t>(SECTION_ROWS);
    for (const auto& r : grid) fits = fits && r.size() == static_cast<size_t>(SECTION_COLUMNS);
    if (!fits) {
        throw rt::GameError("FieldSheet: the section at " + where(row, column) + " needs a grid of " +
                            std::to_string(SECTION_ROWS) + " rows of " + std::to_string(SECTION_COLUMNS) +
                            " cells");
    }
}

}  // namespace

FieldSheet::FieldSheet(const SectionTable& sections) : HumanGenerator("fieldSheet") {
    if (sections.size() != static_cast<size_t>(SECTIONS_DOWN)) {
        throw rt::GameError("FieldSheet: needs 3 rows of sections, got " + std::to_string(sections.size()));
    }
    // All rows exist before the loop, since each section appends to its own band of them.
    ary.resize(FIELD_ROWS);
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].size() != static_cast<size_t>(SECTIONS_ACROSS)) {
            throw rt::GameError("FieldSheet: row " + std::to_string(i) + " of sections needs 3 sections, got " +
                                std::to_string(sections[i].size()));
        }
        auto& tableRow = fieldData.emplace_back();
        for (size_t j = 0; j < sections[i].size(); ++j) {
            const auto& section = sections[i][j];
            if (!section) throw rt::GameError("FieldSheet: no section at " + where(i, j));
            const CellRows& grid = section->getFieldSheet();
            checkSectionGrid(grid, i, j);
            // Taken from the first section only; the grid check makes every other one the same
            // size.
            if (fieldLengthY == 0) {
                fieldLengthY = static_cast<int32_t>(grid.size());
                fieldLengthX = static_cast<int32_t>(grid.front().size());
            }
            for (size_t d = 0; d < grid.size(); ++d) {
                // Row 5 of a section in table row 1 lands in joined row 1 * 23 + 5 = 28. Sections
                // come left to right, so three appends of 28 codes fill its 84 columns in order.
                auto& row = ary[i * grid.size() + d];
                row.insert(row.end(), grid[d].begin(), grid[d].end());
            }
            tableRow.push_back(section);
        }
    }
    // Subscribed last, once every check has passed and the grid is complete. The listener captures
    // this object's address, so the sheet must stay in place while subscribed.
    frame_ = rt::Runtime::current().frames().listen(rt::kEnterFrame, [this](rt::Event&) { onFrame(); });
}

int32_t FieldSheet::getFieldWidth() const { return static_cast<int32_t>(ary.front().size()); }

bool FieldSheet::holds(int32_t cell_y, int32_t cell_x) const {
    // The row is tested before it is used to index the grid; the order of these tests matters.
    return cell_y >= 0 && cell_y < getFieldHeight() && cell_x >= 0 && cell_x < static_cast<int32_t>(ary[cell_y].size());
}

int32_t FieldSheet::getCellStatus(int32_t cell_y, int32_t cell_x) const {
    if (!holds(cell_y, cell_x)) {
        throw rt::GameError("FieldSheet: no cell at x " + std::to_string(cell_x) + ", y " + std::to_string(cell_y));
    }
    return ary[cell_y][cell_x];
}

void FieldSheet::setCellStatus(int32_t cell_y, int32_t cell_x, int32_t input) {
    if (!holds(cell_y, cell_x)) return;
    ary[cell_y][cell_x] = input;
    OverWriteFlg = true;
}

FieldSheet::TablePosition FieldSheet::positionOf(const FieldSection& section) const {
    for (size_t i = 0; i < fieldData.size(); ++i) {
        for (size_t j = 0; j < fieldData[i].size(); ++j) {
            // Matches by address; an expired section locks to null and so never matches.
            if (fieldData[i][j].lock().get() == &section) {
                return {static_cast<int32_t>(i), static_cast<int32_t>(j)};
            }
        }
    }
    return {};
}

int32_t FieldSheet::fieldShiftX(const FieldSection& section) const {
    const TablePosition p = positionOf(section);
    // The section in the middle row and right column starts at column 28 * 2 = 56 and, in
    // fieldShiftY, at row 23.
    return p.column < 0 ? 0 : fieldLengthX * p.column;
}

int32_t FieldSheet::fieldShiftY(const FieldSection& section) const {
    const TablePosition p = positionOf(section);
    return p.row < 0 ? 0 : fieldLengthY * p.row;
}

std::shared_ptr<FieldSection> FieldSheet::globalToField(int32_t global_x, int32_t global_y) const {
    for (const auto& tableRow : fieldData) {
        for (const auto& weak : tableRow) {
            // The lock keeps the section alive during the test and, if returned, for as long as
            // the caller holds it.
            auto section = weak.lock();
            if (section && section->checkIncluding(global_x, global_y)) return section;
        }
    }
    return nullptr;
}

// Leaves the write flag alone, so a direct call after a write is followed by another notice on the
// next frame.
void FieldSheet::notifyObservers() {
    observers.forEach([](HumanObserver& o) { o.updateMAP(); });
}

void FieldSheet::onFrame() {
    if (!OverWriteFlg) return;
    // Lowered before notifying, so that a write made by an observer during updateMAP raises it
    // again and is reported on a later frame instead of being lost.
    OverWriteFlg = false;
    notifyObservers();
}

}  // namespace zelko
