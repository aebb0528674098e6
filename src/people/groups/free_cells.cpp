/*
 * Finds a free cell in a box, by random draws or by a full scan. `draw` may miss free cells and
 * return none, whereas `nearest` returns none only when the box has no free cell.
 */
#include "people/groups/free_cells.h"

#include <climits>
#include <cstdlib>

#include "app/util/my_util.h"
#include "field/grid/field_sheet.h"
#include "people/pathfinding/a_star.h"

namespace zelko::free_cells {

namespace {

bool isFree(const FieldSheet& sheet, CellPoint c) {
    // The sheet takes the row first, then the column.
    const int32_t code = sheet.getCellStatus(c.y, c.x);
    return code == AStar::O || code == AStar::ROOM_FLOOR;
}

}  // namespace

std::optional<CellPoint> draw(const FieldSheet& sheet, CellPoint min, CellPoint max, int32_t draws) {
    for (int32_t i = 0; i < draws; ++i) {
        CellPoint c;
        c.x = MyUtil::xGetRandom(min.x, max.x);
        c.y = MyUtil::xGetRandom(min.y, max.y);
        if (isFree(sheet, c)) return c;
    }
    return std::nullopt;
}

std::optional<CellPoint> nearest(const FieldSheet& sheet, CellPoint min, CellPoint max, CellPoint from) {
    std::optional<CellPoint> best;
    int32_t bestDistance = INT32_MAX;
    for (int32_t y = min.y; y <= max.y; ++y) {
        for (int32_t x = min.x; x <= max.x; ++x) {
            const int32_t d = std::abs(x - from.x) + std::abs(y - from.y);
            // Strictly smaller, so the first cell in row order wins a tie: from (5, 5), cell (5,
            // 4) beats (4, 5).
            if (d < bestDistance && isFree(sheet, {x, y})) {
                best = CellPoint{x, y};
                bestDistance = d;
            }
        }
    }
    return best;
}

}  // namespace zelko::free_cells
