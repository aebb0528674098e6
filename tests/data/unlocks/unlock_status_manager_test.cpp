/*
 * Drives UnlockStatusManager with small hand-written unlock tables, so that each expected limit
 * can be followed from its rows. A test installs its rows with use(), sets a level, and reads back
 * the limits and slots folded from the rows up to that level. The manager is a singleton and keeps
 * limits from one level change to the next, so the order of setMyJailLv calls matters. TearDown
 * puts the game's own tables back for later suites. The key names and groups at the end need no
 * tables.
 */
#include "data/unlocks/unlock_status_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "data/unlocks/master_data_reset.h"
#include "platform/base/game_error.h"

namespace zelko {
namespace {

class UnlockTest : public ::testing::Test {
protected:
    // Replaces the master data with a source that gives these rows for kaihouMasta and an empty
    // text for other names. Rows are parted by a carriage return, and row n belongs to level n. In
    // "Room,1,0,4" the rank is 1 and the slot count is 4.
    void use(std::string kaihou) {
        resetMasterData([kaihou = std::move(kaihou)](std::string_view name) {
            return name == "kaihouMasta" ? kaihou : std::string();
        });
    }
    void TearDown() override { resetMasterData(); }
    UnlockStatusManager& m() { return UnlockStatusManager::getInstance(); }
};

// Before a level is set, limits answer fixed starting values whatever the rows say: Room is still
// 0 although row 1 names it. The slot count has no such default and throws instead.
TEST_F(UnlockTest, FreshManagerAnswersTheDefaults) {
    use("Room,1,0,4\rSlot,0,0,6\rRoom,2,0,6");
    EXPECT_EQ(m().getLimitLv("Room"), 0);
    EXPECT_EQ(m().getLimitLv("Bath"), 1);
    EXPECT_EQ(m().getLimitLv("Ground"), 1);
    EXPECT_EQ(m().getLimitLv("Lunch"), 1);
    EXPECT_EQ(m().getLimitLv("Electro"), 0);
    EXPECT_EQ(m().getLimitLv("Factory"), 0);
    EXPECT_EQ(m().getLimitLv("Prison"), 1);
    EXPECT_EQ(m().getLimitLv("Jailer"), 1);
    EXPECT_EQ(m().foodLimitLv(), 1);
    EXPECT_EQ(m().capacityLimitLv(), 0);
    EXPECT_EQ(m().addCapacityBonus(), 0);
    EXPECT_EQ(m().getMyJailLv(), 0);
    try {
        m().getSlotNum();
        FAIL() << "no error before a level is set";
    } catch (const rt::GameError& e) {
        EXPECT_STREQ(e.what(), "UnlockStatusManagerのLvが設定されていません！！");
    }
}

TEST_F(UnlockTest, FoldsTheRowsUpToTheLevel) {
    use("Room,1,0,4\rSlot,0,0,6\rRoom,2,0,6");
    // The maximum looks through the whole table, so it is known before a level is set.
    EXPECT_EQ(m().getMaxLv("Room"), 2);
    m().setMyJailLv(1);
    EXPECT_EQ(m().roomLimitLv(), 1);
    EXPECT_EQ(m().getSlotNum(), 4);
    // Row 2 is a Slot row: the slots go from 4 to 6 while Room stays at rank 1 until row 3.
    m().setMyJailLv(2);
    EXPECT_EQ(m().getLimitLv("Room"), 1);
    EXPECT_EQ(m().getSlotNum(), 6);
    m().setMyJailLv(3);
    EXPECT_EQ(m().getLimitLv("Room"), 2);
    EXPECT_EQ(m().getSlotNum(), 6);
    // Levels past the rows keep the last row's slots.
    m().setMyJailLv(120);
    // 120 is first cut to 99, which is still far beyond the three rows of this table.
    EXPECT_EQ(m().getMyJailLv(), 99);
    EXPECT_EQ(m().getSlotNum(), 6);
}

// The lower end of the range is 1: both 0 and -7 fold the first row alone.
TEST_F(UnlockTest, LevelsAreClamped) {
    use("Room,1,0,4\rRoom,2,0,6");
    m().setMyJailLv(0);
    EXPECT_EQ(m().getMyJailLv(), 1);
    EXPECT_EQ(m().roomLimitLv(), 1);
    EXPECT_EQ(m().getSlotNum(), 4);
    m().setMyJailLv(-7);
    EXPECT_EQ(m().getMyJailLv(), 1);
}

TEST_F(UnlockTest, EveryKeyFoldsIntoItsOwnLimit) {
    use("Room,1,0,1\rToilet,2,0,1\rStudy,3,0,1\rMenkai,1,0,1\rSirabe,4,0,1\rGoraku,5,0,1\rMedical,2,0,1\r"
        "Ground,3,0,1\rBath,4,0,1\rLunch,5,0,1\rElectro,2,0,1\rFactory,3,0,1\rLaundry,4,0,1\rSewing,5,0,1\r"
        "Prison,7,0,1\rJailer,3,0,1\rCapacity,1,0,1\rCapacity,2,0,1\rFood,4,0,1\rKansyu,3,0,1\rBogus,9,0,1");
    // Level 99 takes in the full table, so each limit equals its key's highest rank and getMaxLv
    // must agree with getLimitLv.
    m().setMyJailLv(99);
    const std::pair<const char*, int32_t> limits[] = {
        {"Room", 1},    {"Toilet", 2},  {"Study", 3},   {"Menkai", 1},  {"Sirabe", 4},  {"Goraku", 5},
        {"Medical", 2}, {"Ground", 3},  {"Bath", 4},    {"Lunch", 5},   {"Electro", 2}, {"Factory", 3},
        {"Laundry", 4}, {"Sewing", 5},  {"Prison", 7},  {"Jailer", 3}};
    for (auto [key, limit] : limits) {
        EXPECT_EQ(m().getLimitLv(key), limit) << key;
        EXPECT_EQ(m().getMaxLv(key), limit) << key;
    }
    // The named getters must give the same numbers as the lookup by key; a getter wired to the
    // wrong field would show here because most neighbours differ.
    EXPECT_EQ(m().toiletLimitLv(), 2);
    EXPECT_EQ(m().studyLimitLv(), 3);
    EXPECT_EQ(m().menkaiLimitLv(), 1);
    EXPECT_EQ(m().sirabeLimitLv(), 4);
    EXPECT_EQ(m().gorakuLimitLv(), 5);
    EXPECT_EQ(m().medicalLimitLv(), 2);
    EXPECT_EQ(m().groundLimitLv(), 3);
    EXPECT_EQ(m().bathLimitLv(), 4);
    EXPECT_EQ(m().lunchLimitLv(), 5);
    EXPECT_EQ(m().electroLimitLv(), 2);
    EXPECT_EQ(m().factoryLimitLv(), 3);
    EXPECT_EQ(m().laundryLimitLv(), 4);
    EXPECT_EQ(m().sewingLimitLv(), 5);
    EXPECT_EQ(m().prisonerLimitLv(), 7);
    EXPECT_EQ(m().jailerLimitLv(), 3);
    EXPECT_EQ(m().foodLimitLv(), 4);
    // Capacity rows 1 and 2 together add 200; with no level set the bonus was 0.
    EXPECT_EQ(m().addCapacityBonus(), 200);
    // Keys without a limit lookup answer 0.
    for (const char* key : {"Food", "Capacity", "Slot", "Blank", "Kansyu", "Bogus", ""}) {
        EXPECT_EQ(m().getLimitLv(key), 0) << key;
        EXPECT_EQ(m().getMaxLv(key), 0) << key;
    }
}

// Going back from level 3 to 2 folds rows 1 and 2 again without clearing the limits first. Toilet,
// named by row 3, therefore stays at 2, while the slot count is taken afresh and drops from 3 to
// 2.
TEST_F(UnlockTest, LimitsOfKeysNotNamedUpToTheLevelKeepTheirValue) {
    use("Room,1,0,2\rFood,3,0,2\rToilet,2,0,3");
    m().setMyJailLv(3);
    m().setMyJailLv(2);
    EXPECT_EQ(m().roomLimitLv(), 1);
    EXPECT_EQ(m().foodLimitLv(), 3);
    EXPECT_EQ(m().toiletLimitLv(), 2);  // named only by level 3
    EXPECT_EQ(m().getSlotNum(), 2);
}

TEST(UnlockKeys, NamesAndGroups) {
    for (const char* key : {"Slot", "Capacity", "Food", "Prison", "Jailer"})
        EXPECT_TRUE(UnlockStatusManager::isOthersKey(key)) << key;
    EXPECT_FALSE(UnlockStatusManager::isOthersKey("Room"));
    EXPECT_EQ(UnlockStatusManager::getTargetNameFromKey("Slot"), "設置場所");
    EXPECT_EQ(UnlockStatusManager::getTargetNameFromKey("Capacity"), "収容キャパシティ");
    EXPECT_EQ(UnlockStatusManager::getTargetNameFromKey("Goraku"), "娯楽室");
    // Prison and Food are known keys but have no display name, so the answer is an empty string
    // and not an error.
    EXPECT_EQ(UnlockStatusManager::getTargetNameFromKey("Prison"), "");
    EXPECT_EQ(UnlockStatusManager::getTargetNameFromKey("Food"), "");
    EXPECT_TRUE(UnlockStatusManager::isFactories("Laundry"));
    EXPECT_FALSE(UnlockStatusManager::isFactories("Bath"));
    for (const char* key : {"Ground", "Bath", "Electro", "Lunch"}) EXPECT_TRUE(UnlockStatusManager::isAreas(key));
    EXPECT_FALSE(UnlockStatusManager::isAreas("Factory"));
    for (const char* key : {"Room", "Menkai", "Goraku", "Sirabe", "Toilet", "Study", "Medical"})
        EXPECT_TRUE(UnlockStatusManager::isRooms(key)) << key;
    // Kansyu and Blank can stand in a slot, yet neither belongs to the room group.
    EXPECT_FALSE(UnlockStatusManager::isRooms("Kansyu"));
    EXPECT_FALSE(UnlockStatusManager::isRooms("Blank"));
}

}  // namespace
}  // namespace zelko
