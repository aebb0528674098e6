/*
 * Reads single cells of a prisoner kind's table by level, each getter going through one
 * bounds-checked row lookup.
 */
#include "data/records/char_masta_type.h"

#include <cmath>

namespace zelko {

// Row 0 is no level: a table of 13 rows serves levels 1..12. The pointer leads into myMasta and
// lives only as long as this object.
const TableRow* CharMastaType::row(int32_t lv) const {
    if (lv < 1 || lv > getMaxLv()) return nullptr;
    return &myMasta[static_cast<size_t>(lv)];
}

std::optional<MastaObjectData> CharMastaType::getCapacity(int32_t lv) const {
    const TableRow* r = row(lv);
    if (!r) return std::nullopt;
    return MastaObjectData(r->realAt(1), "useCapacity");
}

std::optional<MastaObjectData> CharMastaType::getSeisanryo(int32_t lv) const {
    const TableRow* r = row(lv);
    if (!r) return std::nullopt;
    return MastaObjectData(r->intAt(2), "Product");
}

int32_t CharMastaType::getViolence(int32_t lv) const {
    const TableRow* r = row(lv);
    return r ? r->intAt(3) : 0;
}

int32_t CharMastaType::getRankupSuu(int32_t lv) const {
    const TableRow* r = row(lv);
    return r ? r->intAt(0) : 0;
}

}  // namespace zelko
