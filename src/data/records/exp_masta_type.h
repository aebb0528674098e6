#pragma once
#include <cstdint>

#include "data/tables/table_row.h"

namespace zelko {

// The experience curve: the experience needed at each prison level to reach the next.
class ExpMastaType {
public:
    explicit ExpMastaType(Table table) : myMasta(std::move(table)) {}

    // The need at `level`; -1 past the last row, 0 below 0.
    int32_t getMustExp(int32_t level) const;
    bool isMaxLv(int32_t lv) const { return lv > rows(); }

private:
    int32_t rows() const { return static_cast<int32_t>(myMasta.size()) - 1; }
    Table myMasta;
};

}  // namespace zelko
