/*
 * Turns one text block into rows in two passes: parseTable cuts it at carriage returns and
 * parseLine cuts each piece at commas. The "@" marks become carriage returns only after the first
 * cut, so they never split a row: "a,b@c" gives the cells "a" and "b\rc".
 */
#include "data/tables/table_parser.h"

#include <string>

namespace zelko {
namespace {

void replaceFirst(std::string& line, std::string_view what) {
    auto at = line.find(what);
    if (at != std::string::npos) line = line.substr(0, at) + '\r' + line.substr(at + what.size());
}

TableRow parseLine(std::string line) {
    replaceFirst(line, "@");
    replaceFirst(line, "\xEF\xBC\xA0");  // the full-width at sign
    if (line.find(',') == std::string::npos) return TableRow::text(std::move(line));
    std::vector<std::string> cells;
    size_t start = 0;
    while (start <= line.size()) {
        size_t comma = line.find(',', start);
        if (comma == std::string::npos) comma = line.size();
        // Empty cells are skipped, so later ones move left: "1,,2" gives "1" at index 0 and "2" at
        // index 1.
        if (comma > start) cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    return TableRow::cells(std::move(cells));
}

}  // namespace

Table parseTable(std::string_view text) {
    Table table;
    table.push_back(TableRow::cells({"1", "1"}));
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\r', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) table.push_back(parseLine(std::string(text.substr(start, end - start))));
        start = end + 1;
    }
    return table;
}

}  // namespace zelko
