/*
 * Decides by chance whether and when a day has a riot, and how many rooms it may smash.
 */
#include "scene/game/riot_roll.h"

#include <cmath>

#include "app/util/my_util.h"
#include "platform/base/int32.h"

namespace zelko {

RiotPlan rollRiot(int32_t chance, int32_t days) {
    const int32_t draw = MyUtil::xGetRandom(1, 100);
    RiotPlan plan;
    // On day 3 with chance 30, a draw of 30 plans a riot and 31 does not.
    if (days <= 2 || chance <= 2 || draw > chance) return plan;
    plan.planned = true;
    plan.hour = MyUtil::xGetRandom(9, 10);
    plan.minute = MyUtil::xGetRandom(0, 1) * 30;
    return plan;
}

int32_t crushLimitFor(int32_t unlockedSlots) { return rt::toInt32(std::ceil(unlockedSlots / 5.0)); }

}  // namespace zelko
