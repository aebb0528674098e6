/*
 * Reads the experience needed from row `level`, testing the upper bound first.
 */
#include "data/records/exp_masta_type.h"

namespace zelko {

int32_t ExpMastaType::getMustExp(int32_t level) const {
    if (level > rows()) return -1;
    if (level < 0) return 0;
    return myMasta[static_cast<size_t>(level)].intAt(0);
}

}  // namespace zelko
