#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/slots/slot_data.h"

namespace zelko {

// The slots of one field section, walked with one cursor that stops at the section's usable
// slot count. Every walk: resetIndex, then while hasNext read getIndex and take next.
class FieldSaveData {
public:
    static constexpr int32_t kSlotsPerField = 15;
    static constexpr int32_t kFields = 10;
    // Usable build slots of fields 0..9 (38 in all).
    static constexpr std::array<int32_t, kFields> kUsableSlots{0, 8, 12, 1, 7, 10, 0, 0, 0, 0};
    static int32_t usableSlots(int32_t field) {
        return field >= 0 && field < kFields ? kUsableSlots[static_cast<size_t>(field)] : 0;
    }

    FieldSaveData(std::vector<std::shared_ptr<SlotData>> slots, int32_t limit)
        : slots_(std::move(slots)), limit_(limit) {}

    void resetIndex() { index_ = 0; }
    bool hasNext() const {
        if (index_ >= limit_) return false;
        return index_ < static_cast<int32_t>(slots_.size());
    }
    // The slot at the cursor; the cursor moves on. Fails with rt::GameError past the list.
    SlotData& next();
    int32_t getIndex() const { return index_; }

    // The walk itself: fn(slot index, slot) for every usable slot, through this list's cursor.
    template <class Fn>
    void walk(Fn&& fn) {
        resetIndex();
        while (hasNext()) {
            const int32_t index = getIndex();
            fn(index, next());
        }
    }

    int32_t limit() const { return limit_; }
    // Every slot of the field, usable or not.
    const std::vector<std::shared_ptr<SlotData>>& slots() const { return slots_; }

private:
    std::vector<std::shared_ptr<SlotData>> slots_;
    int32_t index_ = 0;
    int32_t limit_;
};

}  // namespace zelko
