#pragma once
#include <cstdint>

namespace zelko {

// The multipliers of the unique facilities at their ranks.
class UniqueBonus {
public:
    void compute(int32_t bathLv, int32_t groundLv, int32_t electroLv, int32_t lunchLv);

    double productMultiplier = 1;  // the power plant's
    double riotRiskMultiplier = 1; // ceil(bath × canteen × ground risk × 10) / 10
};

}  // namespace zelko
