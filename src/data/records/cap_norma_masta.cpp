/*
 * Holds goals read once from a table and serves them by cursor or by number.
 */
#include "data/records/cap_norma_masta.h"

namespace zelko {

CapNormaMasta::CapNormaMasta(const Table& table) {
    // Row 0 is skipped, so goal 1 sits at index 0.
    for (size_t r = 1; r < table.size(); ++r) goals.emplace_back(table[r]);
}

const CapNormaDataType* CapNormaMasta::next() {
    if (!hasNext()) return nullptr;
    return &goals[static_cast<size_t>(index++)];
}

const CapNormaDataType* CapNormaMasta::getMasta(int32_t lv) const {
    if (lv < 1 || lv > static_cast<int32_t>(goals.size())) return nullptr;
    return &goals[static_cast<size_t>(lv - 1)];
}

}  // namespace zelko
