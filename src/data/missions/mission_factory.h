#pragma once
#include <cstdint>
#include <memory>

#include "data/missions/mission_data.h"
#include "data/missions/money_mission_data.h"
#include "data/missions/simple_mission.h"

namespace zelko {

// Builds the mission and request records from their table rows. Each call makes a new record.
class MissionFactory {
public:
    static std::shared_ptr<SimpleMission> getSimpleMission(int32_t idx, int32_t shujinNo, int32_t kanshuNo);
    // "BUILD", not cleared.
    static std::shared_ptr<MissionData> getBuildMission(int32_t idx, int32_t shujinNo, int32_t kanshuNo);
    // "DAY" and "CONTAIN": the guard kind stands for both speaker kinds.
    static std::shared_ptr<MissionData> getDayMission(int32_t dayMissionIndex, int32_t kanshuNo);
    static std::shared_ptr<MissionData> getContainMission(int32_t containMissionIndex, int32_t kanshuNo);
    // "MONEY" and "REWARD" with the target set to `cost`.
    static std::shared_ptr<MoneyMissionData> getMoneyMission(int32_t idx, int32_t cost, int32_t shujinNo,
                                                             int32_t kanshuNo);
    static std::shared_ptr<MoneyMissionData> getRewardMission(int32_t idx, int32_t cost, int32_t shujinNo,
                                                              int32_t kanshuNo);
};

}  // namespace zelko
