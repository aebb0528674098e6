/*
 * Builds typed records for prisoner and guard kinds from the Tables singleton. Prisoner records
 * are made anew on each call, while guard records stay in one shared array until clearCaches.
 */
#include "data/records/char_factory.h"

#include <array>

#include "data/records/cache_slot.h"
#include "data/tables/tables.h"

namespace zelko {
namespace {

std::array<std::shared_ptr<const EmployeeDataType>, 10>& guardKinds() {
    static std::array<std::shared_ptr<const EmployeeDataType>, 10> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const CharMastaType> CharFactory::getCharMasta(int32_t charNo) {
    return std::make_shared<const CharMastaType>(Tables::getInstance().getShujinStatus(charNo));
}

std::string CharFactory::getCharName(int32_t charNo) { return Tables::getInstance().getShujinName(charNo); }

std::shared_ptr<const EmployeeDataType> CharFactory::getKanshuNouryokuMasta(int32_t lv) {
    // An index outside 0..9 throws before any table lookup. A missing row leaves the slot null, so
    // the next call asks the table again.
    return cached(guardKinds(), lv, "guard kind", [&]() -> std::shared_ptr<const EmployeeDataType> {
        const TableRow* row = Tables::getInstance().getEmployeeMasta(lv);
        if (!row) return nullptr;
        return std::make_shared<const EmployeeDataType>(*row);
    });
}

void CharFactory::clearCaches() { guardKinds() = {}; }

}  // namespace zelko
