/*
 * Converts between a held count and a level using the threshold rows.
 */
#include "data/records/prisoner_lv_masta.h"

#include <algorithm>

namespace zelko {

int32_t PrisonerLvMasta::getLv(int32_t categoly_num) const {
    int32_t lv = 1;
    // The last matching row wins: with thresholds 0, 10, 30 a count of 12 gives 2.
    for (int32_t r = 1; r <= rows(); ++r)
        if (myMasta[static_cast<size_t>(r)].intAt(0) <= categoly_num) lv = r;
    return lv;
}

int32_t PrisonerLvMasta::getMustExp(int32_t lv) const {
    if (rows() < 1) return 0;
    return myMasta[static_cast<size_t>(std::clamp(lv, 1, rows()))].intAt(0);
}

}  // namespace zelko
