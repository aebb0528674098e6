/*
 * Turns a kind and a number into a linkage name and serves the bitmap from one map. A getter that
 * takes a number first brings it towards its kind's range, slot() checks it against the first and
 * last picture and joins prefix and number, and named() asks the library only on a miss. Keys are
 * full linkage names, so the kinds share the map without clashing.
 */
#include "app/assets/bit_map_masta.h"

#include <algorithm>

#include "platform/assets/asset_library.h"
#include "platform/base/trace.h"

namespace zelko {

BitMapMasta::BitMapMasta(PrivateLockClass, const rt::AssetLibrary& library) : library_(library) {}

BitMapMasta& BitMapMasta::getInstance() {
    static BitMapMasta instance(PrivateLockClass{}, rt::AssetLibrary::instance());
    return instance;
}

BitMapMasta::Picture BitMapMasta::named(const std::string& linkage) {
    // A miss leaves a null entry here, so if bitmap() throws, the next request for the name asks
    // the library again.
    auto& s = slots_[linkage];
    if (!s) s = library_.bitmap(linkage);
    return s;
}

// Catches what the getters let through: getBloodImg caps only from above, so 12 gives Blood_8,
// while -1 arrives unchanged, is traced and gives null.
BitMapMasta::Picture BitMapMasta::slot(const std::string& prefix, int32_t n, int32_t first, int32_t last) {
    if (n < first || n > last) {
        rt::trace("BitMapMasta: no picture " + prefix + std::to_string(n));
        return nullptr;
    }
    return named(prefix + std::to_string(n));
}

BitMapMasta::Picture BitMapMasta::getRopeImg() { return named("Rope"); }
BitMapMasta::Picture BitMapMasta::getFoodImg(int32_t n) { return slot("Food_", std::clamp(n, 1, 4), 0, 4); }
BitMapMasta::Picture BitMapMasta::getMiniFoodImg(int32_t n) { return slot("mini_Food_", std::clamp(n, 0, 4), 0, 4); }

// Level 7 of "Room" is clamped to 5 and gives Room_5. A class in none of the lists gives null
// without a trace.
BitMapMasta::Picture BitMapMasta::getMyImage(const std::string& className, int32_t level) {
    static const char* rooms[] = {"Room", "Toilet", "Sirabe", "Study", "Medical", "Menkai", "Goraku"};
    // Levels come from the save: below 0 they take the lowest picture, like Blank.
    if (std::find(std::begin(rooms), std::end(rooms), className) != std::end(rooms))
        return slot(className + "_", std::clamp(level, 0, 5), 0, PATTERN - 1);
    if (className == "Kansyu") return slot("Kansyu_", std::clamp(level, 0, 1), 0, PATTERN - 1);
    if (className == "Blank") return slot("Blank_", std::clamp(level, 0, 1), 0, 2);
    return nullptr;
}

BitMapMasta::Picture BitMapMasta::getBloodImg(int32_t n) { return slot("Blood_", std::min(n, 8), 0, 8); }
BitMapMasta::Picture BitMapMasta::getPrisonerShopImg(int32_t n) { return slot("Shu_s_", std::min(n, 12), 0, 14); }
BitMapMasta::Picture BitMapMasta::getPrisonerImg(int32_t n) { return slot("Shu_", std::min(n, 12), 0, 14); }
BitMapMasta::Picture BitMapMasta::getKanshuShopImg(int32_t n) { return slot("Kan_s_", std::min(n, 12), 0, 14); }
BitMapMasta::Picture BitMapMasta::getKanshuImg(int32_t n) { return slot("Kan_", std::min(n, 12), 0, 14); }
BitMapMasta::Picture BitMapMasta::getSkillImg(int32_t n) { return slot("Kyoiku_", std::min(n, 4), 0, 9); }

// slot() checks only the last number of a name, so n is checked here first; n 2 with pattern 1
// gives F_Make_2_1.
BitMapMasta::Picture BitMapMasta::getMakingImg(int32_t n, int32_t pattern) {
    if (n < 0 || n > 5) {
        rt::trace("BitMapMasta: no picture F_Make_" + std::to_string(n));
        return nullptr;
    }
    return slot("F_Make_" + std::to_string(n) + "_", pattern, 0, 2);
}

BitMapMasta::Picture BitMapMasta::getMakeFinishImg(int32_t n) { return slot("MakeFin_", n, 0, 5); }
BitMapMasta::Picture BitMapMasta::getBikeImg(int32_t n) { return slot("BikeLv_", n, 0, 5); }
BitMapMasta::Picture BitMapMasta::getSubImageFromKey(const std::string& key) { return getSubImage(getSubKeyNo(key)); }
BitMapMasta::Picture BitMapMasta::getSubImage(int32_t n) { return slot("Sub_", std::clamp(n, 1, 3), 0, 5); }

int32_t BitMapMasta::getSubKeyNo(const std::string& key) {
    if (key == "Boost") return 1;
    if (key == "Medical") return 2;
    if (key == "Stress") return 3;
    return 0;
}

}  // namespace zelko
