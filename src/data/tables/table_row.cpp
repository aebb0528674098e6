#include "data/tables/table_row.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/base/int32.h"

namespace zelko {

TableRow TableRow::text(std::string line) {
    TableRow row;
    row.isText_ = true;
    row.cells_.push_back(std::move(line));
    return row;
}

TableRow TableRow::cells(std::vector<std::string> cells) {
    TableRow row;
    row.cells_ = std::move(cells);
    return row;
}

const std::string& TableRow::cell(size_t i) const {
    static const std::string empty;
    return i < cells_.size() ? cells_[i] : empty;
}

std::string TableRow::joined() const {
    std::string out;
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (i > 0) out += ',';
        out += cells_[i];
    }
    return out;
}

int32_t TableRow::intAt(size_t i) const { return rt::toInt32(realAt(i)); }

double TableRow::realAt(size_t i) const {
    if (!has(i)) return std::numeric_limits<double>::quiet_NaN();
    return parseCellNumber(cells_[i]);
}

double parseCellNumber(std::string_view cell) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!cell.empty() && blank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && blank(cell.back())) cell.remove_suffix(1);
    bool negative = false;
    if (!cell.empty() && (cell.front() == '+' || cell.front() == '-')) {
        negative = cell.front() == '-';
        cell.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; a cell must start with a digit or a point.
    if (cell.empty() || !(std::isdigit(static_cast<unsigned char>(cell.front())) || cell.front() == '.'))
        return nan;
    double value = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value,
                                     std::chars_format::general);
    if (end != cell.data() + cell.size()) return nan;
    // Out of range either way: strtod tells an overflow (infinity) from an underflow (zero or a
    // subnormal). The numeric locale is never changed, so its decimal point is ".".
    if (ec == std::errc::result_out_of_range) value = std::strtod(std::string(cell).c_str(), nullptr);
    else if (ec != std::errc()) return nan;
    return negative ? -value : value;
}

}  // namespace zelko
