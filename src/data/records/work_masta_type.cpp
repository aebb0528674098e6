/*
 * Copies one table row into a rank record by fixed column position, 0 to 4, and looks the room
 * name up from the key at every getName call.
 */
#include "data/records/work_masta_type.h"

#include "data/records/object_factory.h"

namespace zelko {

WorkMastaType::WorkMastaType(std::string key, int32_t lv, const TableRow& row)
    : genreKey(std::move(key)),
      mastaLv(lv),
      cost(row.intAt(0)),
      bairitsu(row.realAt(1)),
      riskBairitsu(row.realAt(2)),
      detailString(row.cell(3)),
      unlockLv(row.intAt(4)) {}

std::string WorkMastaType::getName() const { return ObjectFactory::getRoomNameFromClass(genreKey); }

}  // namespace zelko
