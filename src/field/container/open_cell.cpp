/*
 * Picks a random open cell by drawing until one fits, which is quick while open floor is common.
 * The draws are capped, and a full scan of the range then finds an open cell if there is one, so a
 * crowded range cannot loop forever.
 */
#include "field/container/open_cell.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "app/util/my_util.h"
#include "field/grid/field_sheet.h"
#include "platform/base/game_error.h"

namespace zelko {

namespace {

constexpr int32_t kOpenFloor = 0;
constexpr int kMaxDraws = 1000;

std::optional<CellPoint> nearestOpenCell(const FieldSheet& sheet, CellRange range, CellPoint from) {
    std::optional<CellPoint> best;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (int32_t y = range.minY; y <= range.maxY; ++y) {
        for (int32_t x = range.minX; x <= range.maxX; ++x) {
            if (sheet.getCellStatus(y, x) != kOpenFloor) continue;
            const int64_t dx = x - from.x, dy = y - from.y;
            const int64_t d = dx * dx + dy * dy;
            // The strict comparison keeps the first of equals: from (5, 5), cells (7, 5) and (5,
            // 7) both score 4, and (7, 5) wins as its row is scanned first.
            if (d < bestDistance) {
                bestDistance = d;
                best = CellPoint{x, y};
            }
        }
    }
    return best;
}

}  // namespace

CellPoint randomOpenCell(const FieldSheet& sheet, CellRange range) {
    // Declared outside the loop because the last draw is the scan's starting point.
    CellPoint cell;
    for (int i = 0; i < kMaxDraws; ++i) {
        cell = {MyUtil::xGetRandom(range.minX, range.maxX), MyUtil::xGetRandom(range.minY, range.maxY)};
        if (sheet.getCellStatus(cell.y, cell.x) == kOpenFloor) return cell;
    }
    if (auto nearest = nearestOpenCell(sheet, range, cell)) return *nearest;
    throw rt::GameError("FieldContainer: the field has no open cell in the range");
}

CellPoint randomOpenCell(const FieldSheet& sheet) {
    // Both ends count, so a grid of 84 by 69 gives x 1 to 83 and y 1 to 68.
    return randomOpenCell(sheet, {1, sheet.getFieldWidth() - 1, 1, sheet.getFieldHeight() - 1});
}

}  // namespace zelko
