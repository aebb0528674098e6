/*
 * Copies the merit of each skill above level 0 into the bonus field chosen by its number, leaving
 * the field as it was when the skill has no record.
 */
#include "data/state/bonus.h"

#include "data/records/object_factory.h"
#include "platform/base/int32.h"

namespace zelko {

void Bonus::applySkills(const std::array<int32_t, 6>& skillLv) {
    for (int32_t s = 1; s <= 5; ++s) {
        const int32_t lv = skillLv[static_cast<size_t>(s)];
        if (lv <= 0) continue;
        auto skill = ObjectFactory::getSkillMasta(s);
        if (!skill) continue;
        const double merit = skill->getMerit(lv).getData();
        switch (s) {
            case 1: fixedCapacity = merit; break;
            case 2: riotSubtract = merit; break;
            case 3: skillIncomeMultiplier = merit; break;
            case 4: capacityMultiplier = merit; break;
            // Only skill 5 gets here, because the loop ends at 5; a merit of 75.9 becomes 75.
            default: coinValue = rt::toInt32(merit); break;
        }
    }
}

}  // namespace zelko
