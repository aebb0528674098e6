// The game state over the game's own master tables: a first run as the app makes it.
#include <gtest/gtest.h>

#include "data/state/savedata.h"
#include "data/tables/tables.h"
#include "data/unlocks/unlock_status_manager.h"
#include "state_fixture.h"

namespace zelko::testing {
namespace {

// Overriding SetUp without calling the StateTest version means only the reset below runs before
// the test.
class RealTablesState : public StateTest {
protected:
    void SetUp() override { resetMasterData(); }
};

TEST_F(RealTablesState, AFirstRunLoadsUnlocksAndSurvivesAReopen) {
    SAVEDATA& s = loaded();
    const int32_t n = UnlockStatusManager::getInstance().getSlotNum();
    int32_t unlocked = 0;
    for (const auto& list : s.getFieldData())
        for (const auto& slot : list->slots()) unlocked += slot->getLevel() == 1 ? 1 : 0;
    // There are 38 usable slots in all, so any unlocks beyond that number have nothing to open.
    EXPECT_EQ(unlocked, std::min(n, 38));
    // List lengths are compared with the table counts and not with literals, so the test still
    // holds when the tables grow.
    EXPECT_EQ(key("containLog")->asArray().size(), static_cast<size_t>(Tables::getInstance().getContainMissionPattern()));
    EXPECT_EQ(key("dayMissionLog")->asArray().size(), static_cast<size_t>(Tables::getInstance().getDayMissionPattern()));
    EXPECT_EQ(s.getCoinValue(), 50);
    EXPECT_EQ(s.getMaxCapacity(), UnlockStatusManager::getInstance().addCapacityBonus());

    s.setPrisoner(1, 5);
    s.setKanshu(1, 1);
    s._save();
    // Both values are derived, so finding them equal after the restart shows that the prisoners
    // and guards behind them came back too.
    const int32_t stress = s.getStressBase(), capacity = s.getUseCapacity();
    restart();
    SAVEDATA& b = loaded();
    EXPECT_EQ(b.getStressBase(), stress);
    EXPECT_EQ(b.getUseCapacity(), capacity);
    EXPECT_EQ(b.money(), 1500);
}

}  // namespace
}  // namespace zelko::testing
