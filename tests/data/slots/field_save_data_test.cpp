/*
 * Checks that a slot list is walked by a single cursor, which stops at the limit or at the end of
 * the list, whichever comes first, and that slot counts, new slots and facility tags hold their
 * expected values. listOf builds a full list whose slot numbers equal their positions, and walked
 * drains it while comparing the two. The cursor stays where a walk leaves it, so a second walk
 * finds nothing until resetIndex is called.
 */
#include "data/slots/field_save_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/slots/unique_id.h"
#include "platform/base/game_error.h"

namespace zelko {
namespace {

FieldSaveData listOf(int32_t limit) {
    std::vector<std::shared_ptr<SlotData>> slots;
    for (int32_t i = 0; i < FieldSaveData::kSlotsPerField; ++i) {
        slots.push_back(std::make_shared<SlotData>());
        slots.back()->setSlotNo(i);
    }
    return FieldSaveData(std::move(slots), limit);
}

std::vector<int32_t> walked(FieldSaveData& list) {
    std::vector<int32_t> seen;
    while (list.hasNext()) {
        // getIndex() is read first because next() moves the cursor on; read afterwards it would
        // name the following slot.
        const int32_t index = list.getIndex();
        EXPECT_EQ(list.next().getSlotNo(), index);
        seen.push_back(index);
    }
    return seen;
}

TEST(FieldSaveDataTest, TheLimitEndsTheWalkAndTheCursorStaysAtTheEnd) {
    auto none = listOf(0);
    EXPECT_TRUE(walked(none).empty());

    auto eight = listOf(8);
    EXPECT_EQ(walked(eight), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(eight.hasNext());
    EXPECT_TRUE(walked(eight).empty());  // no reset, nothing more
    eight.resetIndex();
    EXPECT_EQ(walked(eight).size(), 8u);

    auto past = FieldSaveData({std::make_shared<SlotData>()}, 8);  // a limit above the list
    EXPECT_EQ(walked(past).size(), 1u);
    EXPECT_THROW(past.next(), rt::GameError);  // never a read past the list
}

TEST(FieldSaveDataTest, UsableSlotsMakeThirtyEight) {
    int32_t total = 0;
    for (int32_t f = 0; f < FieldSaveData::kFields; ++f) total += FieldSaveData::usableSlots(f);
    EXPECT_EQ(total, 38);
    EXPECT_EQ(FieldSaveData::usableSlots(2), 12);
    // Field 10 is one past the last field and yields 0 slots instead of an error.
    EXPECT_EQ(FieldSaveData::usableSlots(10), 0);
}

TEST(FieldSaveDataTest, NewSlotIsALockedBlankAndTagsAreDistinct) {
    SlotData s;
    EXPECT_EQ(s.getClass(), "Blank");
    EXPECT_EQ(s.getLevel(), 0);
    EXPECT_FALSE(s.overWriteFlg);
    const int32_t tags[] = {UniqueID::UniqueID_Factory, UniqueID::UniqueID_Sewing, UniqueID::UniqueID_Laundry,
                            UniqueID::UniqueID_Bath,    UniqueID::UniqueID_Shokudo, UniqueID::UniqueID_Ground,
                            UniqueID::UniqueID_Electro};
    // Starting j at i + 1 compares each pair once, 21 pairs for the seven tags.
    for (size_t i = 0; i < 7; ++i)
        for (size_t j = i + 1; j < 7; ++j) EXPECT_NE(tags[i], tags[j]);
    EXPECT_EQ(UniqueID(UniqueID::UniqueID_Bath).getUniqueID(), 10003);
}

}  // namespace
}  // namespace zelko
