#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/missions/mission_save_view.h"
#include "data/missions/mission_speaker.h"

namespace zelko {

class TableRow;

// One mission: its texts, its speaker, its target, its experience reward and whether it may be
// offered now. Built from a row of the build, day or contain mission table.
class MissionData : public MissionSpeaker {
public:
    static constexpr std::string_view TYPE_BUILD = "BUILD";
    static constexpr std::string_view TYPE_DAY = "DAY";
    static constexpr std::string_view TYPE_CONTAIN = "CONTAIN";
    static constexpr std::string_view TYPE_MONEY = "MONEY";
    static constexpr std::string_view TYPE_REWARD = "REWARD";
    static constexpr std::string_view TYPE_BIRD = "BIRD";

    // idx 0 builds a record without a row.
    MissionData(bool clearedFlg, int32_t shujinNo, int32_t kanshuNo, int32_t idx, bool containMissionFlg = false,
                bool dayMissionFlg = false);
    virtual ~MissionData() = default;

    bool getClearedFlg() const { return clearedFlg; }
    const std::string& getNaiyou() const { return naiyou; }
    const std::string& getBuildType() const { return buildType; }
    int32_t getMokuhyouLv() const { return mokuhyouLv; }
    const std::string& getHint() const { return hint; }
    const std::string& getJouken() const { return jokenStr; }
    const std::string& getAfterTalk() const { return after_naiyou; }
    int32_t getDataIndex() const { return dataIndex; }
    const std::string& getMissionType() const { return myMissionType; }

    // The experience reward, drawn on the first call that yields a non-zero value and kept.
    int32_t getReward(const MissionSaveView& save);
    // True when the mission may be offered now.
    bool canCompleteChecker(const MissionSaveView& save) const;

protected:
    // Cells 0..6 of a mission row.
    void fillFrom(const TableRow* row);

    bool clearedFlg;
    int32_t dataIndex;
    std::string myMissionType{TYPE_BUILD};
    std::string naiyou, hint, buildType;
    int32_t mokuhyouLv = 0;
    std::string jokenStr, after_naiyou;
    int32_t reward = 0;

private:
    void fillPlaceholders();
};

}  // namespace zelko
