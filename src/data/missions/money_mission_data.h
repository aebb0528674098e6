#pragma once
#include <cstdint>
#include <string>

#include "data/missions/mission_data.h"

namespace zelko {

// A mission to hold an amount of money ("MONEY") or reach a day's total ("REWARD"). Its hint
// and condition hold "XXX" where the amount goes; the texts as read stay the templates.
class MoneyMissionData : public MissionData {
public:
    static constexpr int32_t TYPE_MONEY = 200;
    static constexpr int32_t TYPE_REWARD = 100;

    MoneyMissionData(bool clearedFlg, int32_t shujinNo, int32_t kanshuNo, int32_t idx, int32_t dataType);

    // The target becomes val; hint and condition are filled again from the templates.
    void setMokuhyouValue(int32_t val);

private:
    std::string default_hint;
    std::string default_jouken;
};

}  // namespace zelko
