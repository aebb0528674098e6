/*
 * Maps each kind of mission to the constructor arguments that select its table. Build, day and
 * contain missions share MissionData and differ only in two flags, while money and reward missions
 * share MoneyMissionData and differ in the type code. Records start as not cleared and are
 * returned in shared pointers.
 */
#include "data/missions/mission_factory.h"

#include "data/tables/tables.h"

namespace zelko {

std::shared_ptr<SimpleMission> MissionFactory::getSimpleMission(int32_t idx, int32_t shujinNo, int32_t kanshuNo) {
    return std::make_shared<SimpleMission>(Tables::getInstance().getSimpleMissionDB(idx), shujinNo, kanshuNo);
}

std::shared_ptr<MissionData> MissionFactory::getBuildMission(int32_t idx, int32_t shujinNo, int32_t kanshuNo) {
    // Leaving both flags at their default of false is what selects the build table.
    return std::make_shared<MissionData>(false, shujinNo, kanshuNo, idx);
}

std::shared_ptr<MissionData> MissionFactory::getDayMission(int32_t dayMissionIndex, int32_t kanshuNo) {
    // The two trailing flags are contain, then day; swapping them compiles but reads the other
    // table.
    return std::make_shared<MissionData>(false, kanshuNo, kanshuNo, dayMissionIndex, false, true);
}

std::shared_ptr<MissionData> MissionFactory::getContainMission(int32_t containMissionIndex, int32_t kanshuNo) {
    return std::make_shared<MissionData>(false, kanshuNo, kanshuNo, containMissionIndex, true, false);
}

std::shared_ptr<MoneyMissionData> MissionFactory::getMoneyMission(int32_t idx, int32_t cost, int32_t shujinNo,
                                                                  int32_t kanshuNo) {
    auto m = std::make_shared<MoneyMissionData>(false, shujinNo, kanshuNo, idx, MoneyMissionData::TYPE_MONEY);
    // This must follow construction: until then the target is the row's own and the texts still
    // show XXX.
    m->setMokuhyouValue(cost);
    return m;
}

std::shared_ptr<MoneyMissionData> MissionFactory::getRewardMission(int32_t idx, int32_t cost, int32_t shujinNo,
                                                                   int32_t kanshuNo) {
    auto m = std::make_shared<MoneyMissionData>(false, shujinNo, kanshuNo, idx, MoneyMissionData::TYPE_REWARD);
    m->setMokuhyouValue(cost);
    return m;
}

}  // namespace zelko
