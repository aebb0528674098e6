/*
 * Chooses the sentence for a cleared mission by its category. The number in myLv is read
 * differently by each branch: a rank for rooms, a day for DAY, a food number for Food; the bird
 * and guard texts do not use it.
 */
#include "data/missions/mission_categoly_log.h"

#include "data/records/object_factory.h"

namespace zelko {

std::string MissionCategolyLog::getJoken() const {
    const std::string& c = myCategoly;
    if (c == GENRE_ROOM || c == GENRE_TOILET || c == GENRE_MEDICAL || c == GENRE_GORAKU || c == GENRE_SIRABE ||
        c == GENRE_STUDY || c == GENRE_MENKAI) {
        const std::string name = ObjectFactory::getRoomNameFromClass(c);
        // Rank 2 and up reads as raising the room to that rank, anything lower as installing it.
        if (myLv > 1) return name + "をランク" + std::to_string(myLv) + "にする";
        return name + "を設置する";
    }
    if (c == GENRE_DAY) return "運営" + std::to_string(myLv) + "日目を迎える";
    if (c == GENRE_BIRD) return "ニワトリをタップする";
    if (c == GENRE_FOOD) {
        auto food = ObjectFactory::getFoodMasta(myLv);
        // A food number without a record leaves the name blank but keeps the sentence.
        return "囚人に" + (food ? food->getName() : std::string()) + "を与える";
    }
    if (c == GENRE_KANSHU) return "看守を増やして運営する";
    return "";
}

}  // namespace zelko
