#pragma once
#include <cstdint>
#include <vector>

#include "data/tables/table_row.h"

namespace zelko {

// One capacity goal: the capacity to reach and its money bonus.
class CapNormaDataType {
public:
    explicit CapNormaDataType(const TableRow& row) : norma(row.intAt(0)), bonus(row.intAt(1)) {}

    int32_t getNorma() const { return norma; }
    int32_t getBonus() const { return bonus; }

private:
    int32_t norma;
    int32_t bonus;
};

// The capacity goals in row order, walked with a cursor.
class CapNormaMasta {
public:
    explicit CapNormaMasta(const Table& table);

    // The goal at the cursor; the cursor moves on. nullptr once past the end.
    const CapNormaDataType* next();
    bool hasNext() const { return index < static_cast<int32_t>(goals.size()); }
    int32_t getIndex() const { return index; }
    void resetIndex() { index = 0; }
    // Goal lv (1 for the first), or nullptr outside 1..N.
    const CapNormaDataType* getMasta(int32_t lv) const;

private:
    std::vector<CapNormaDataType> goals;
    int32_t index = 0;
};

}  // namespace zelko
