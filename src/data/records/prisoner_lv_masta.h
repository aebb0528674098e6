#pragma once
#include <cstdint>

#include "data/tables/table_row.h"

namespace zelko {

// The prisoner-kind level thresholds: row r holds the number held of a kind from which the
// kind has level r.
class PrisonerLvMasta {
public:
    explicit PrisonerLvMasta(Table table) : myMasta(std::move(table)) {}

    // The highest level whose threshold the count reaches; 1 when it reaches none.
    int32_t getLv(int32_t categoly_num) const;
    // The threshold of level lv, lv clamped to 1..N.
    int32_t getMustExp(int32_t lv) const;

private:
    int32_t rows() const { return static_cast<int32_t>(myMasta.size()) - 1; }
    Table myMasta;
};

}  // namespace zelko
