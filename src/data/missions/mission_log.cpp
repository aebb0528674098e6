/*
 * Holds the counts of cleared missions and flattens them into display lines. In the count arrays
 * the position carries meaning: a rank for rooms, a food number for foods, a table index for day
 * missions. Output leaves out counts that are not positive and builds a fresh list on each call.
 */
#include "data/missions/mission_log.h"

#include <string_view>
#include <utility>

#include "data/missions/mission_factory.h"

namespace zelko {

// The arrays are taken by value and moved in, so a caller that passes temporaries pays for no
// copy. Inside each initialiser the name in the parentheses is the parameter, not the member.
MissionLog::MissionLog(Counts roomArray, Counts toiletArray, Counts medicalArray, Counts gorakuArray,
                       Counts sirabeArray, Counts studyArray, Counts menkaiArray, Counts foodArray,
                       Counts m_containArray, Counts day_missionArray, int32_t kanshuCnt, int32_t birdCnt)
    : roomArray(std::move(roomArray)), toiletArray(std::move(toiletArray)), medicalArray(std::move(medicalArray)),
      gorakuArray(std::move(gorakuArray)), sirabeArray(std::move(sirabeArray)), studyArray(std::move(studyArray)),
      menkaiArray(std::move(menkaiArray)), foodArray(std::move(foodArray)), m_containArray(std::move(m_containArray)),
      day_missionArray(std::move(day_missionArray)), kanshuCnt(kanshuCnt), birdCnt(birdCnt) {}

std::vector<MissionCategolyLog> MissionLog::Output() const {
    using L = MissionCategolyLog;
    std::vector<MissionCategolyLog> lines;
    // This table sets the order of the room lines and pairs each category with its counts. It
    // points at the members, so nothing is copied.
    const std::pair<std::string_view, const Counts*> rooms[] = {
        {L::GENRE_ROOM, &roomArray},     {L::GENRE_TOILET, &toiletArray}, {L::GENRE_MEDICAL, &medicalArray},
        {L::GENRE_GORAKU, &gorakuArray}, {L::GENRE_SIRABE, &sirabeArray}, {L::GENRE_STUDY, &studyArray},
        {L::GENRE_MENKAI, &menkaiArray},
    };
    // Room counts {0, 3, 1} give two lines: rank 1 with count 3 and rank 2 with count 1.
    for (const auto& [genre, counts] : rooms)
        for (size_t i = 0; i < counts->size(); ++i)
            if ((*counts)[i] > 0) lines.emplace_back(genre, static_cast<int32_t>(i), (*counts)[i]);
    for (size_t i = 0; i < foodArray.size(); ++i)
        if (foodArray[i] > 0) lines.emplace_back(L::GENRE_FOOD, static_cast<int32_t>(i), foodArray[i]);
    for (size_t i = 0; i < day_missionArray.size(); ++i)
        if (day_missionArray[i] > 0) {
            // The index is not the day itself, so a mission is built just to read its target day.
            // The guard kind 1 has no effect on that target.
            const int32_t day = MissionFactory::getDayMission(static_cast<int32_t>(i), 1)->getMokuhyouLv();
            lines.emplace_back(L::GENRE_DAY, day, day_missionArray[i]);
        }
    // These two have a single count and no rank; the 1 fills the slot and does not show in their
    // condition text.
    if (kanshuCnt > 0) lines.emplace_back(L::GENRE_KANSHU, 1, kanshuCnt);
    if (birdCnt > 0) lines.emplace_back(L::GENRE_BIRD, 1, birdCnt);
    return lines;
}

}  // namespace zelko
