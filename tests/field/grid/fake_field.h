#pragma once
#include <memory>
#include <vector>

#include "field/grid/field_geometry.h"
#include "field/grid/field_section.h"
#include "field/grid/field_sheet.h"
#include "platform/runtime/headless_runtime.h"

namespace zelko::testing {

// A section with a 28 by 23 grid whose local cell (x, y) of section n holds n * 10000 + y * 100
// + x, and which learns its global box from the sheet as the section template does.
struct FakeSection : FieldSection {
    explicit FakeSection(int32_t n) : number(n) {
        using namespace field_geometry;
        grid.assign(SECTION_ROWS, std::vector<int32_t>(SECTION_COLUMNS));
        for (int32_t y = 0; y < SECTION_ROWS; ++y)
            for (int32_t x = 0; x < SECTION_COLUMNS; ++x) grid[y][x] = code(n, x, y);
    }
    static int32_t code(int32_t n, int32_t x, int32_t y) { return n * 10000 + y * 100 + x; }

    const CellRows& getFieldSheet() const override { return grid; }
    bool checkIncluding(int32_t gx, int32_t gy) const override {
        return gx >= minX && gx <= minX + 27 && gy >= minY && gy <= minY + 22;
    }
    void takeSheet(const FieldSheet& sheet) {
        minX = sheet.fieldShiftX(*this);
        minY = sheet.fieldShiftY(*this);
    }

    int32_t number;
    CellRows grid;
    int32_t minX = 0, minY = 0;
};

// Nine fake sections in three rows of three and the sheet joined from them.
struct FakeField {
    FakeField() {
        for (int32_t n = 1; n <= 9; ++n) sections.push_back(std::make_shared<FakeSection>(n));
        sheet = std::make_shared<FieldSheet>(table());
        for (auto& s : sections) s->takeSheet(*sheet);
    }
    FieldSheet::SectionTable table() const {
        FieldSheet::SectionTable t(3);
        for (int32_t i = 0; i < 9; ++i) t[i / 3].push_back(sections[i]);
        return t;
    }
    FakeSection& section(int32_t n) { return *sections[n - 1]; }

    rt::HeadlessRuntime rt;
    std::vector<std::shared_ptr<FakeSection>> sections;
    std::shared_ptr<FieldSheet> sheet;
};

}  // namespace zelko::testing
