#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "field/grid/cell_rows.h"
#include "field/grid/field_section.h"
#include "people/observer/human_generator.h"
#include "platform/events/event_dispatcher.h"

namespace zelko {

// The walk grid: the whole field as 69 rows of 84 cell codes, joined once from the base grids
// of the nine sections. Build slots and facilities write their footprints into it; the people
// manager and the characters read it. On the first frame after any write it calls `updateMAP`
// on every observer, once for all the writes of that frame.
//
// Argument order: the two cell accessors take the row first; everything else takes x first.
class FieldSheet : public HumanGenerator {
public:
    // Three rows of three sections, top to bottom and left to right ([1, 2, 3], [4, 5, 6],
    // [7, 8, 9]). Held weakly: the field owns its sections.
    using SectionTable = std::vector<std::vector<std::shared_ptr<FieldSection>>>;

    // Copies every section's base grid into the joined grid and subscribes to the frames of
    // the current runtime. Fails with a GameError unless the table is three rows of three
    // sections, each with a grid of 23 rows of 28 codes.
    explicit FieldSheet(const SectionTable& sections);

    int32_t getFieldWidth() const;
    int32_t getFieldHeight() const { return static_cast<int32_t>(ary.size()); }

    // The code of cell (cell_x, cell_y). Fails with a GameError outside the grid.
    int32_t getCellStatus(int32_t cell_y, int32_t cell_x) const;
    // Writes the code and marks the grid for the next frame's notice, also when the code is
    // unchanged. Outside the grid nothing happens.
    void setCellStatus(int32_t cell_y, int32_t cell_x, int32_t input);

    // The grid itself, read-only: it follows later writes, so copy it to keep a snapshot.
    const CellRows& getFieldData() const { return ary; }

    // The column and row of the section's origin cell; 0 for a section not in the table.
    int32_t fieldShiftX(const FieldSection& section) const;
    int32_t fieldShiftY(const FieldSection& section) const;
    // A section's local cell as a global cell.
    int32_t getGlobalX(int32_t cell_x, const FieldSection& section) const { return cell_x + fieldShiftX(section); }
    int32_t getGlobalY(int32_t cell_y, const FieldSection& section) const { return cell_y + fieldShiftY(section); }
    // The first section, rows from the top and each row from the left, whose box holds the
    // cell; none when no section does.
    std::shared_ptr<FieldSection> globalToField(int32_t global_x, int32_t global_y) const;

    // Calls `updateMAP` (never `update`) on every observer in list order, now.
    void notifyObservers() override;

private:
    struct TablePosition {
        int32_t row = -1, column = -1;
    };
    TablePosition positionOf(const FieldSection& section) const;
    bool holds(int32_t cell_y, int32_t cell_x) const;
    void onFrame();

    std::vector<std::vector<std::weak_ptr<FieldSection>>> fieldData;
    CellRows ary;
    int32_t fieldLengthX = 0;
    int32_t fieldLengthY = 0;
    bool OverWriteFlg = false;
    rt::Subscription frame_;
};

}  // namespace zelko
