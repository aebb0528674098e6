#pragma once
#include <cstdint>
#include <vector>

#include "data/missions/mission_categoly_log.h"

namespace zelko {

// Every mission cleared so far, as the game state counts them, and the lines of the
// cleared-missions list made from it.
class MissionLog {
public:
    using Counts = std::vector<int32_t>;

    MissionLog(Counts roomArray, Counts toiletArray, Counts medicalArray, Counts gorakuArray, Counts sirabeArray,
               Counts studyArray, Counts menkaiArray, Counts foodArray, Counts m_containArray,
               Counts day_missionArray, int32_t kanshuCnt, int32_t birdCnt);

    // Rooms by rank (Room, Toilet, Medical, Goraku, Sirabe, Study, Menkai), foods, days, then
    // the guard and bird counts. Containment flags give no line.
    std::vector<MissionCategolyLog> Output() const;

    const Counts& getRoomLog() const { return roomArray; }
    const Counts& getToiletLog() const { return toiletArray; }
    const Counts& getMedicalLog() const { return medicalArray; }
    const Counts& getGorakuLog() const { return gorakuArray; }
    const Counts& getSirabeLog() const { return sirabeArray; }
    const Counts& getStudyLog() const { return studyArray; }
    const Counts& getMenkaiLog() const { return menkaiArray; }
    const Counts& getFoodLog() const { return foodArray; }
    const Counts& getContainLog() const { return m_containArray; }
    const Counts& getDayMissionLog() const { return day_missionArray; }
    int32_t getKanshuLog() const { return kanshuCnt; }
    int32_t getBirdLog() const { return birdCnt; }

private:
    Counts roomArray, toiletArray, medicalArray, gorakuArray, sirabeArray, studyArray, menkaiArray, foodArray;
    Counts m_containArray, day_missionArray;
    int32_t kanshuCnt, birdCnt;
};

}  // namespace zelko
