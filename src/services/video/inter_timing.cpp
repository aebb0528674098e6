/*
 * Judges whether enough time and enough counted events have passed for an interstitial.
 */
#include "services/video/inter_timing.h"

namespace zelko {

bool isInterDue(int64_t nowSec, int64_t lastInterSec, int32_t countNow, const InterTimingSettings& settings) {
    // Strictly more: at 120 seconds, 120 elapsed is still too early.
    const bool longEnough = nowSec - lastInterSec > settings.inter_dips_sec;
    const bool countReached = countNow >= settings.inter_disp_cnt_max;
    return settings.inter_joken_or_and == "and" ? longEnough && countReached : longEnough || countReached;
}

}  // namespace zelko
