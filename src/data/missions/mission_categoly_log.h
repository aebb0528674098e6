#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zelko {

// One line of the cleared-missions list: a category, a rank, food number or day, and a count.
class MissionCategolyLog {
public:
    static constexpr std::string_view GENRE_ROOM = "Room";
    static constexpr std::string_view GENRE_TOILET = "Toilet";
    static constexpr std::string_view GENRE_MEDICAL = "Medical";
    static constexpr std::string_view GENRE_GORAKU = "Goraku";
    static constexpr std::string_view GENRE_SIRABE = "Sirabe";
    static constexpr std::string_view GENRE_STUDY = "Study";
    static constexpr std::string_view GENRE_MENKAI = "Menkai";
    static constexpr std::string_view GENRE_FOOD = "Food";
    static constexpr std::string_view GENRE_DAY = "DAY";
    static constexpr std::string_view GENRE_KANSHU = "Kanshu";
    static constexpr std::string_view GENRE_BIRD = "Bird";

    MissionCategolyLog(std::string_view categoly, int32_t lv, int32_t count)
        : myCategoly(categoly), myLv(lv), count(count) {}

    // The condition text of the line.
    std::string getJoken() const;
    int32_t getCount() const { return count; }
    const std::string& getCategoly() const { return myCategoly; }
    int32_t getLv() const { return myLv; }

private:
    std::string myCategoly;
    int32_t myLv;
    int32_t count;
};

}  // namespace zelko
