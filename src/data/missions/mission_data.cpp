/*
 * Turns a table row into a mission and judges it against the game state. The constructor picks the
 * table, fillFrom copies the cells, and fillPlaceholders then puts names and the target into the
 * condition text. Reward and availability are worked out later from the MissionSaveView passed in,
 * and both branch on buildType, which comes from the row, rather than on myMissionType.
 */
#include "data/missions/mission_data.h"

#include <cmath>

#include "app/util/my_util.h"
#include "data/missions/mission_text.h"
#include "data/records/object_factory.h"
#include "data/tables/tables.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/base/int32.h"

namespace zelko {

MissionData::MissionData(bool clearedFlg, int32_t shujinNo, int32_t kanshuNo, int32_t idx, bool containMissionFlg,
                         bool dayMissionFlg)
    : MissionSpeaker(shujinNo, kanshuNo), clearedFlg(clearedFlg), dataIndex(idx) {
    // Fields keep their defaults here. MoneyMissionData relies on this: it calls fillFrom itself,
    // and its XXX marks survive because fillPlaceholders does not run.
    if (idx == 0) return;
    const TableRow* row;
    Tables& tables = Tables::getInstance();
    // The contain flag wins if both flags are set.
    if (containMissionFlg) {
        myMissionType = TYPE_CONTAIN;
        row = tables.getContainMissionDB(idx);
    } else if (dayMissionFlg) {
        myMissionType = TYPE_DAY;
        row = tables.getDayMissionDB(idx);
    } else {
        row = tables.getBuildMissionDB(idx);
    }
    fillFrom(row);
    fillPlaceholders();
}

void MissionData::fillFrom(const TableRow* row) {
    // Without a row the texts stay empty and the target stays 0.
    if (!row) return;
    charTag = row->cell(0);
    naiyou = row->cell(1);
    hint = row->cell(2);
    buildType = row->cell(3);
    mokuhyouLv = row->intAt(4);
    jokenStr = row->cell(5);
    after_naiyou = row->cell(6);
}

void MissionData::fillPlaceholders() {
    std::string name = ObjectFactory::getRoomNameFromClass(buildType);
    if (buildType == "Kanshu") name = "看守";
    if (buildType == "Food") {
        auto food = ObjectFactory::getFoodMasta(mokuhyouLv);
        jokenStr = replaceFirst(jokenStr, "XXX", food ? food->getName() : std::string());
    }
    // With no name, neither replacement below is made, so a ZZZ in the text stays as read.
    if (name.empty()) return;
    jokenStr = replaceFirst(jokenStr, "XXX", name);
    jokenStr = replaceFirst(jokenStr, "ZZZ", std::to_string(mokuhyouLv));
}

int32_t MissionData::getReward(const MissionSaveView& save) {
    auto curve = ObjectFactory::getExpMasta();
    const double must = curve ? curve->getMustExp(save.myLv()) : 0;
    // Zero doubles as the mark for not yet drawn, so a result of 0 is worked out again on the next
    // call, while any other value survives later level changes.
    if (reward != 0) return reward;
    // The factor runs from 0.70 to 1.50. With must = 600 and a factor of 0.75, a room mission
    // gives ceil(112.5) = 113 and a bird mission trunc(56.25) = 56.
    const double rnd = MyUtil::xGetRandom(70, 150) / 100.0;
    double value = 0;
    if (buildType == "Food") {
        value = std::ceil(must / 6 * rnd);
    } else if (ObjectFactory::checkExistClass(buildType)) {
        value = std::ceil(must / 4 * rnd);
    } else if (buildType == TYPE_CONTAIN) {
        value = std::ceil(static_cast<double>(save.getExpBase()));
    } else if (buildType == TYPE_DAY) {
        value = std::ceil(must / 4 * rnd);
    } else if (buildType == TYPE_BIRD) {
        value = std::trunc(must / 8 * rnd);
    } else if (buildType == "Kanshu") {
        value = std::ceil(must / 12 * rnd);
    }
    reward = rt::toInt32(value);
    return reward;
}

bool MissionData::canCompleteChecker(const MissionSaveView& save) const {
    const UnlockStatusManager& unlocks = UnlockStatusManager::getInstance();
    const std::string& t = buildType;
    if (t == "Room" || t == "Toilet" || t == "Study" || t == "Menkai" || t == "Sirabe" || t == "Goraku" ||
        t == "Medical")
        return mokuhyouLv <= unlocks.getLimitLv(t);
    if (t == "Food") return mokuhyouLv <= unlocks.foodLimitLv();
    if (t == "Kanshu" || t == TYPE_MONEY) return true;
    if (t == TYPE_DAY) {
        const int32_t d = save.days();
        // A day already reached is not offered. Targets under 10 are offered at once, those under
        // 50 from day 9, and later ones from 70% of the way: target 60 opens on day 42.
        if (d >= mokuhyouLv) return false;
        return mokuhyouLv < 10 || (mokuhyouLv < 50 && d > 8) ||
               static_cast<double>(d) / static_cast<double>(mokuhyouLv) >= 0.7;
    }
    if (t == TYPE_CONTAIN) return save.human() < mokuhyouLv;
    // Kinds not handled above are offered only with a target of 0 or less.
    return mokuhyouLv <= 0;
}

}  // namespace zelko
