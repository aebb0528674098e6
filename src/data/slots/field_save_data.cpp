/*
 * Hands out the slot under the cursor and advances, checking the list's size rather than the
 * usable limit that hasNext applies.
 */
#include "data/slots/field_save_data.h"

#include <string>

#include "platform/base/game_error.h"

namespace zelko {

SlotData& FieldSaveData::next() {
    if (index_ < 0 || index_ >= static_cast<int32_t>(slots_.size()))
        throw rt::GameError("FieldSaveData::next past the slot list at " + std::to_string(index_));
    return *slots_[static_cast<size_t>(index_++)];
}

}  // namespace zelko
