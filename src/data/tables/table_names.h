#pragma once
#include <array>
#include <string_view>

namespace zelko {

// The names of the 48 master-table text blocks in the assets.
inline constexpr std::array<std::string_view, 48> kTableNames = {
    "jailMasta",        "toiletMasta",      "studyMasta",       "sirabeMasta",
    "gorakuMasta",      "menkaiMasta",      "kanshuMasta",      "medicalMasta",
    "laundrySpecMasta", "sewingSpecMasta",  "factorySpecMasta", "groundMasta",
    "bathMasta",        "electroMasta",     "lunchMasta",       "shujinMasta1",
    "shujinMasta2",     "shujinMasta3",     "shujinMasta4",     "shujinMasta5",
    "shujinMasta6",     "shujinMasta7",     "shujinMasta8",     "shujinMasta9",
    "shujinMasta10",    "shujinMasta11",    "shujinMasta12",    "shujinNameMasta",
    "shujinLvNumMasta", "employeeMasta",    "foodMasta",        "skillMasta1",
    "skillMasta2",      "skillMasta3",      "skillMasta4",      "skillMasta5",
    "skillNameMasta",   "ExpMasta",         "kaihouMasta",      "rankingMasta",
    "capNormaMasta",    "simpleMissionDB",  "buildMissionDB",   "dayMissionDB",
    "containMissionDB", "moneyMissionDB",   "rewardMissionDB",  "tutorialMasta",
};

}  // namespace zelko
