#pragma once
#include <cstdint>
#include <string>

namespace zelko {

// The entry object's settings of the interstitial timing test.
struct InterTimingSettings {
    int32_t inter_dips_sec = 120;
    int32_t inter_disp_cnt_max = 0;
    std::string inter_joken_or_and = "and";
};

// Whether an interstitial is due: with t = nowSec - lastInterSec, "and" asks for
// t > inter_dips_sec together with countNow >= inter_disp_cnt_max; any other word for either.
bool isInterDue(int64_t nowSec, int64_t lastInterSec, int32_t countNow, const InterTimingSettings& settings);

}  // namespace zelko
