#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zelko {

class SAVEDATA;

// What the facility status dialog shows of one room or unique facility: its values now, the
// change and the values at the next rank, the price and unlock level of that rank, and the
// labels, icon frames and colours that go with them.
struct StatusSheet {
    std::string classKey;
    std::string name;
    std::string detail;
    int32_t rank = 0;
    bool unique = false;
    // The three works: factory, laundry and sewing shop.
    bool works = false;
    // A next rank exists: rank + 1 <= 5 and its row is there.
    bool hasNext = false;

    double stress = 0;
    double capacity = 0;
    double bonus = 0;
    // Price of the next rank, 0 without one.
    int32_t cost = 0;
    // Prison level that unlocks the next rank, 0 when none applies.
    int32_t nextKaihouLv = 0;

    std::string nowStress, nowCapacity, nowBonus;
    std::string addCapacity, addStress, addBoost;
    std::string nextCapacity, nextStress, nextBonus;
    uint32_t nextStressColor = 0xFFFFFF;
    // A room's next bonus goes into the bonus template; otherwise `nextBonus` stands as it is.
    bool nextBonusTemplated = false;
    std::string bonusLabel = "収入ボーナス";
    std::string bonusIconFrame = "boostFrame";
    std::string stressIconFrame = "stressFrame";

    // The price with a comma before every group of three digits, "----" without one.
    std::string price() const;

    // A room of the class at the rank; none for a class without a row.
    static std::optional<StatusSheet> ofRoom(const std::string& classKey, int32_t rank);
    // A unique facility by its class key at its rank in the game state; none for another key.
    static std::optional<StatusSheet> ofUnique(const std::string& classKey, const SAVEDATA& save);
    // The class key of a unique facility's tag; empty for a tag that is none of the seven.
    static std::string uniqueClassOf(int32_t tag);

    // ceil(multiplier × 100) − 100, exact for a multiplier exact in decimal (1.1 gives 10).
    static int32_t bonusPercent(double multiplier);
};

}  // namespace zelko
