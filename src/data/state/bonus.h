#pragma once
#include <array>
#include <cstdint>

namespace zelko {

// The skill merits and the building income bonus of the game state; rebuilt at every load.
class Bonus {
public:
    // Skill s (1..5) at a level above 0 puts its merit into its field; level 0 leaves it.
    void applySkills(const std::array<int32_t, 6>& skillLv);

    double fixedCapacity = 0;         // skill 1, read as a 32-bit integer
    double riotSubtract = 0;          // skill 2, read as a 32-bit integer
    double skillIncomeMultiplier = 1; // skill 3
    double capacityMultiplier = 1;    // skill 4
    int32_t coinValue = 50;           // skill 5, fraction cut
    double buildingIncomeBonus = 0;   // "Boost" merits of the built rooms / 100
};

}  // namespace zelko
