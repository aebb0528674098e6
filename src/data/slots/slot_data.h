#pragma once
#include <cstdint>
#include <string>

namespace zelko {

// One build slot: what stands in it and at which rank.
class SlotData {
public:
    const std::string& getClass() const { return myClass_; }
    void setClass(std::string classKey) { myClass_ = std::move(classKey); }
    // For "Blank": 0 locked, 1 unlocked and empty. For a room: its rank 1..5.
    int32_t getLevel() const { return level_; }
    void setLevel(int32_t level) { level_ = level; }
    // The slot's index 0..14 within its field.
    int32_t getSlotNo() const { return slotNo_; }
    void setSlotNo(int32_t no) { slotNo_ = no; }

    // Set by the field when it changes the slot, cleared when the slot is written to the store.
    bool overWriteFlg = false;

private:
    std::string myClass_ = "Blank";
    int32_t level_ = 0;
    int32_t slotNo_ = 0;
};

}  // namespace zelko
