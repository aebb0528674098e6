#pragma once
#include "people/services/kyushoku_mc.h"

namespace zelko::testing {

// A tray that remembers the meal it shows.
class FakeKyushoku final : public KyushokuMC {
public:
    void setFoodNo(int32_t n) override { foodNo = n; }
    int32_t foodNo = -1;
};

}  // namespace zelko::testing
