/*
 * Looks up tutorial cells by line number.
 */
#include "data/records/tutorial_masta.h"

namespace zelko {

const std::string& TutorialMasta::cellOf(int32_t i, size_t cell) const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    if (i < 1 || i > getNum()) return empty;
    return myMasta[static_cast<size_t>(i)].cell(cell);
}

}  // namespace zelko
