// The master-table parser on any text: every cell converts without fault, and a table whose
// cells hold no line break, "@" or "＠" reads back the same from its rows joined again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/tables/table_parser.h"

namespace {

bool plain(const zelko::TableRow& row) {
    for (size_t i = 0; i < row.size(); ++i) {
        const std::string& c = row.cell(i);
        if (c.find_first_of("\r\n@") != std::string::npos || c.find("＠") != std::string::npos) return false;
        if (!row.isText() && c.find(',') != std::string::npos) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const zelko::Table table = zelko::parseTable(std::string_view(reinterpret_cast<const char*>(data), size));
    if (table.empty()) std::abort();  // the placeholder row is always there
    std::string text;
    bool allPlain = true;
    for (size_t r = 1; r < table.size(); ++r) {
        const zelko::TableRow& row = table[r];
        for (size_t i = 0; i < row.size(); ++i) {
            (void)row.intAt(i);
            (void)row.realAt(i);
        }
        allPlain = allPlain && plain(row) && (row.isText() ? !row.cell(0).empty() : row.size() > 1);
        text += row.joined() + "\r";
    }
    if (!allPlain) return 0;
    const zelko::Table again = zelko::parseTable(text);
    if (again.size() != table.size()) std::abort();
    for (size_t r = 1; r < table.size(); ++r) {
        if (again[r].isText() != table[r].isText() || again[r].joined() != table[r].joined()) std::abort();
    }
    return 0;
}
