/*
 * Loads a money or reward row, keeps its hint and condition as templates, and writes each new
 * target into fresh copies of them.
 */
#include "data/missions/money_mission_data.h"

#include "data/missions/mission_text.h"
#include "data/tables/tables.h"

namespace zelko {

// Index 0 makes the base skip its own table lookup; the real index is stored once the row is read.
MoneyMissionData::MoneyMissionData(bool clearedFlg, int32_t shujinNo, int32_t kanshuNo, int32_t idx,
                                   int32_t dataType)
    : MissionData(clearedFlg, shujinNo, kanshuNo, 0) {
    Tables& tables = Tables::getInstance();
    const TableRow* row = nullptr;
    if (dataType == TYPE_MONEY) {
        myMissionType = MissionData::TYPE_MONEY;
        row = tables.getMoneyMissionDB(idx);
    } else if (dataType == TYPE_REWARD) {
        myMissionType = MissionData::TYPE_REWARD;
        row = tables.getRewardMissionDB(idx);
    }
    fillFrom(row);
    dataIndex = idx;
    // The copies must come after fillFrom, or the templates would be empty.
    default_hint = hint;
    default_jouken = jokenStr;
}

void MoneyMissionData::setMokuhyouValue(int32_t val) {
    mokuhyouLv = val;
    // Starting from the template keeps XXX available, so setting 500 and then 800 shows 800.
    hint = replaceFirst(default_hint, "XXX", std::to_string(val));
    jokenStr = replaceFirst(default_jouken, "XXX", std::to_string(val));
}

}  // namespace zelko
