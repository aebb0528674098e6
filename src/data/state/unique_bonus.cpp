/*
 * Turns the ranks of four facilities into an income and a riot risk multiplier; a rank without a
 * record counts as 1 and changes nothing.
 */
#include "data/state/unique_bonus.h"

#include <cmath>

#include "data/records/object_factory.h"

namespace zelko {

void UniqueBonus::compute(int32_t bathLv, int32_t groundLv, int32_t electroLv, int32_t lunchLv) {
    auto electro = ObjectFactory::getElectroMasta(electroLv);
    productMultiplier = electro ? electro->getMag() : 1;
    auto risk = [](const auto& record) { return record ? record->getRiskMag() : 1.0; };
    const double bath = risk(ObjectFactory::getBathMasta(bathLv));
    const double lunch = risk(ObjectFactory::getLunchMasta(lunchLv));
    const double ground = risk(ObjectFactory::getGroundMasta(groundLv));
    // Rounds up to one decimal: 0.9 × 0.8 × 1 is 0.72, which becomes 0.8.
    riotRiskMultiplier = std::ceil(bath * lunch * ground * 10) / 10;
}

}  // namespace zelko
