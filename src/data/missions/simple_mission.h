#pragma once
#include <cstdint>
#include <string>

#include "data/missions/mission_save_view.h"
#include "data/missions/mission_speaker.h"

namespace zelko {

class TableRow;

// One request: the player pays its cost at once for its reward (experience, or a stress drop
// shown as a reward of zero or less).
class SimpleMission : public MissionSpeaker {
public:
    // A missing row gives a record without texts.
    SimpleMission(const TableRow* row, int32_t shujinNo, int32_t kanshuNo);

    const std::string& getNaiyou() const { return naiyou; }
    const std::string& getMeritID() const { return meritID; }
    double getCost() const { return cost; }
    const std::string& getYesTalk() const { return yes_talk; }
    const std::string& getNoTalk() const { return no_talk; }
    bool isExpMission() const { return meritID == "EXP"; }
    bool isStressMission() const { return meritID == "STRESS"; }

    // "STRESS": -(cost / 100) cut toward zero, on every call. "EXP": once non-zero it stays.
    double getReward(const MissionSaveView& savedata);

private:
    std::string naiyou, meritID;
    double cost = 0;
    std::string yes_talk, no_talk;
    int32_t effect = 0;
};

}  // namespace zelko
