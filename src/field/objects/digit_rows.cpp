/*
 * Turns short digit strings into rows of cell codes, so that footprints can be written in the
 * source as small pictures.
 */
#include "field/objects/digit_rows.h"

#include <string>

#include "platform/base/game_error.h"

namespace zelko {

CellRows digitRows(std::initializer_list<std::string_view> rows) {
    CellRows out;
    out.reserve(rows.size());
    for (std::string_view row : rows) {
        std::vector<int32_t>& codes = out.emplace_back();
        codes.reserve(row.size());
        for (char c : row) {
            // Checked before the subtraction, which gives a code from 0 to 9 only for digits: '5'
            // - '0' is 5.
            if (c < '0' || c > '9') throw rt::GameError("digitRows: not a cell code in \"" + std::string(row) + "\"");
            codes.push_back(c - '0');
        }
    }
    return out;
}

}  // namespace zelko
