#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelko {

// One row of a master table: either one text (its line held no comma) or a list of cells.
// A one-text row answers its text as cell 0 and has no further cells.
class TableRow {
public:
    static TableRow text(std::string line);
    static TableRow cells(std::vector<std::string> cells);

    bool isText() const { return isText_; }
    // Number of cells (1 for a one-text row).
    size_t size() const { return cells_.size(); }
    bool has(size_t i) const { return i < cells_.size(); }
    // Cell i, or "" when the row has no such cell.
    const std::string& cell(size_t i) const;
    // The row as one text: a one-text row as it stands, a list joined by commas.
    std::string joined() const;

    // Conversions of one cell. An integer takes the decimal number with its fraction cut and
    // reads 0 for a missing cell or one that is no number; a real reads NaN then.
    int32_t intAt(size_t i) const;
    double realAt(size_t i) const;

private:
    bool isText_ = false;
    std::vector<std::string> cells_;
};

// A parsed table: row 0 is the placeholder, rows 1..N the data in line order.
using Table = std::vector<TableRow>;

// A cell as a 64-bit real: decimal with optional sign, fraction and exponent, surrounded by
// optional blanks; NaN for anything else, the empty text included.
double parseCellNumber(std::string_view cell);

}  // namespace zelko
