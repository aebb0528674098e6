/*
 * Serves a course's price and merit from its level table, with the merit's label and key fixed by
 * course number at construction.
 */
#include "data/records/skill_masta_type.h"

#include <limits>

namespace zelko {
namespace {

struct Meaning {
    const char* detail;
    const char* key;
};

Meaning meaningOf(int32_t no) {
    switch (no) {
        case 1: return {"収容人数", "Capacity"};
        case 2: return {"ストレス", "Stress"};
        case 3: return {"一日の収入", "Product"};
        case 4: return {"収容人数", "Capacity"};
        case 5: return {"コインの値段", "Coin"};
        // Other numbers get empty texts, not null, since both are copied into std::string members.
        default: return {"", ""};
    }
}

}  // namespace

SkillMastaType::SkillMastaType(int32_t no, std::string name, Table table)
    : myMastaNo(no), myName(std::move(name)), myMasta(std::move(table)),
      detail(meaningOf(no).detail), key(meaningOf(no).key) {}

// Level 0 passes the check and reads row 0. For a level without a row, getMerit still carries the
// key, but its value is NaN.
double SkillMastaType::cellOf(int32_t lv, size_t cell) const {
    if (lv < 0 || lv >= static_cast<int32_t>(myMasta.size())) return std::numeric_limits<double>::quiet_NaN();
    return myMasta[static_cast<size_t>(lv)].realAt(cell);
}

double SkillMastaType::getCost(int32_t lv) const { return cellOf(lv, 0); }

MastaObjectData SkillMastaType::getMerit(int32_t lv) const { return MastaObjectData(cellOf(lv, 1), key); }

}  // namespace zelko
