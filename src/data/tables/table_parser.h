#pragma once
#include <string_view>

#include "data/tables/table_row.h"

namespace zelko {

// Parses one table text: lines end at carriage returns only, empty lines are dropped, the
// first "@" and then the first "＠" of a line become line breaks inside the cell text, a line
// with a comma becomes its non-empty cells, and the placeholder row (1, 1) goes in front.
Table parseTable(std::string_view text);

}  // namespace zelko
