#pragma once
#include <cstdint>
#include <string>

#include "data/tables/table_row.h"

namespace zelko {

// One prison level's unlock: key, the rank, kind or step count it reaches, the money granted
// on reaching the level and the usable build slots at the level.
class LvupUnlockMastaType {
public:
    explicit LvupUnlockMastaType(const TableRow& row)
        : key(row.cell(0)), lv(row.intAt(1)), bonus(row.realAt(2)), slot(row.intAt(3)) {}

    const std::string& getKey() const { return key; }
    int32_t getLv() const { return lv; }
    double getBonus() const { return bonus; }
    int32_t getSlot() const { return slot; }

private:
    std::string key;
    int32_t lv;
    double bonus;
    int32_t slot;
};

}  // namespace zelko
