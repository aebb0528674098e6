/*
 * Unpacks a rank row into values tagged with their meaning; only the merit's tag depends on the
 * room class.
 */
#include "data/records/object_masta_type.h"

namespace zelko {

// The merit key reads the member myClass, which is declared and so initialized first; the
// parameter cls has already been moved from.
ObjectMastaType::ObjectMastaType(std::string cls, const TableRow& row)
    : myClass(std::move(cls)),
      cost(row.realAt(0), "cost"),
      capacity(row.realAt(1), "Capacity"),
      zoukaryo(row.realAt(2), "Zoukaryo"),
      merit(row.realAt(3), meritKeyOf(myClass)),
      demerit(row.realAt(4), "Demerit"),
      stress(row.realAt(5), "Stress"),
      details(row.cell(6)),
      kaihouLv(row.intAt(7)) {}

std::string ObjectMastaType::getMeritKey() const { return meritKeyOf(myClass); }

std::string ObjectMastaType::meritKeyOf(std::string_view cls) {
    if (cls == "Toilet" || cls == "Study" || cls == "Menkai" || cls == "Sirabe" || cls == "Medical")
        return std::string(Boost_key);
    return {};
}

}  // namespace zelko
