/*
 * Shared helpers that keep no state of their own; what they need beyond their arguments comes from
 * the current runtime, such as its random source and the device language. Digit grouping works on
 * the text numberToText gives, so it inherits that notation. Both grid turns first pass through
 * columnsOf, which proves the grid rectangular before cells are read by column.
 */
#include "app/util/my_util.h"

#include <cctype>
#include <cmath>

#include "app/util/number_text.h"
#include "platform/base/game_error.h"
#include "platform/base/int32.h"
#include "platform/browser/browser.h"
#include "platform/display/clip.h"

namespace zelko {

int32_t MyUtil::xGetRandom(int32_t nMin, int32_t nMax) {
    double r = rt::Runtime::current().random().next();
    // The span is taken in double because nMax - nMin can overflow int32. For 70 to 150 it is 81,
    // so a draw of 0.5 gives floor(40.5) + 70 = 110.
    double span = static_cast<double>(nMax) - static_cast<double>(nMin) + 1;
    return rt::toInt32(std::floor(r * span) + nMin);
}

std::string MyUtil::split3degitNumber(double n) {
    std::string s = numberToText(n);
    std::string out;
    out.reserve(s.size() + s.size() / 3);
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        // The cast matters: isdigit is undefined for a negative char. Signs, points and letters
        // are copied and end a run.
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) continue;
        size_t run = 0;
        while (i + 1 + run < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1 + run]))) ++run;
        // The run counts the digits still to come, so no comma follows the last one. 1234.5 has 3
        // digits after the 1 and becomes 1,234.5.
        if (run > 0 && run % 3 == 0) out += ',';
    }
    return out;
}

void MyUtil::webOpen(const std::string& url) { rt::openUrl(url); }

std::string MyUtil::trim(std::string_view s) {
    auto strip = [](char c) { return c == ' ' || c == '\n' || c == '\r'; };
    // The kept part is [b, e). Text made up solely of stripped characters ends with b == e and
    // gives an empty string.
    size_t b = 0, e = s.size();
    while (b < e && strip(s[b])) ++b;
    while (e > b && strip(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

bool MyUtil::checkJP() { return rt::Runtime::current().device().language == "ja"; }

rt::Point MyUtil::localToStage(const rt::DisplayObject& clip) {
    rt::Point p{clip.x, clip.y};
    // The walk ends at a null parent or at the first ancestor that is not a clip, whose own offset
    // stays out. Only x and y are summed.
    for (const rt::DisplayObject* a = clip.parent(); a && dynamic_cast<const rt::Clip*>(a); a = a->parent()) {
        p.x += a->x;
        p.y += a->y;
    }
    return p;
}

double MyUtil::_absXY(rt::Point p, rt::Point q) {
    double dx = std::fabs(p.x - q.x), dy = std::fabs(p.y - q.y);
    return std::sqrt(dx * dx + dy * dy);
}

int32_t MyUtil::_abs2pt(double a, double b) { return rt::toInt32(std::fabs(a - b)); }

namespace {
// The column count of a rectangular grid; a ragged one (a damaged footprint) is refused rather
// than read past a row's end.
size_t columnsOf(const MyUtil::Grid& grid, const char* op) {
    // The first row sets the width; an empty grid has 0 columns, so its turn is empty too.
    size_t cols = grid.empty() ? 0 : grid[0].size();
    for (size_t r = 1; r < grid.size(); ++r)
        if (grid[r].size() != cols)
            throw rt::GameError(std::string(op) + ": row " + std::to_string(r) + " has " +
                                std::to_string(grid[r].size()) + " cells, the first row " + std::to_string(cols));
    return cols;
}
}  // namespace

MyUtil::Grid MyUtil::around2dArray(const Grid& grid) {
    size_t rows = grid.size(), cols = columnsOf(grid, "around2dArray");
    Grid out(cols, std::vector<int32_t>(rows));
    // Rows are read from the bottom up: {1,2,3},{4,5,6} becomes {4,1},{5,2},{6,3}.
    for (size_t i = 0; i < cols; ++i)
        for (size_t j = 0; j < rows; ++j) out[i][j] = grid[rows - 1 - j][i];
    return out;
}

MyUtil::Grid MyUtil::around2dArrayReverse(const Grid& grid) {
    size_t rows = grid.size(), cols = columnsOf(grid, "around2dArrayReverse");
    Grid out(cols, std::vector<int32_t>(rows));
    // Columns are read from the right: {1,2,3},{4,5,6} becomes {3,6},{2,5},{1,4}.
    for (size_t i = 0; i < cols; ++i)
        for (size_t j = 0; j < rows; ++j) out[i][j] = grid[j][cols - 1 - i];
    return out;
}

}  // namespace zelko
