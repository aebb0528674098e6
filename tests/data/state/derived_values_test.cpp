/*
 * Checks the numbers the game state works out from its rooms, skills, prisoners and guards. Rooms,
 * and skills that go with them, are seeded into the store before loaded() reads it, while the
 * other tests change a loaded state through its setters and read the result with no save or reload
 * between. Derived values must therefore follow their inputs at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/state/savedata.h"
#include "state_fixture.h"

namespace zelko::testing {
namespace {

TEST_F(StateTest, ANewGameHasNoBonusesAndTheLevelCapacityOnly) {
    SAVEDATA& s = model();
    EXPECT_EQ(s.getProductBonus(), 0);  // before the first load
    EXPECT_EQ(s.getSkillBoudouDecrease(), 0);
    s._load();
    EXPECT_EQ(s.getProductBonus(), 0);
    EXPECT_EQ(s.getCoinValue(), 50);
    EXPECT_EQ(s.getStressBase(), 0);
    EXPECT_EQ(s.getUseCapacity(), 0);
    EXPECT_EQ(s.getMaxCapacity(), 100);
    EXPECT_EQ(s.getProductByDay(), 0);
    EXPECT_FALSE(s.isCapacityOverflow());
    EXPECT_DOUBLE_EQ(s.getRiotRiskMultiplier(), 1.8);  // ceil(1.2³ × 10) / 10
}

TEST_F(StateTest, CapacityAndItsPreviewMultiplyInDoubles) {
    seedRooms({{1, 0, "Room", 1}});  // 37 places
    // The sum is 100 for the level, 37 for the room and 5 for the skill, 142 in all, and the
    // factor then applies to the whole of it.
    store().data.set("skillLv", rt::Array{0, 1, 0, 0, 1, 0});  // +5 places, × 1.15
    SAVEDATA& s = loaded();
    EXPECT_EQ(s.getMaxCapacity(), 163);         // floor(142 × 1.15)
    EXPECT_EQ(s.addCapacitySimulator(10), 174); // floor(152 × 1.15)
    // Ten added places are worth 11 here, since they join the sum before the factor and the
    // rounding down.
    EXPECT_EQ(s.addCapacitySimulator(10) - s.getMaxCapacity(), 11);
    EXPECT_EQ(s.getBuildCounting("Room"), 1);
    EXPECT_EQ(s.getBuildCounting("Blank"), 0);
}

TEST_F(StateTest, ProductBonusAddsRoomsSkillAndPowerPlant) {
    seedRooms({{1, 2, "Toilet", 1}, {5, 9, "Toilet", 2}, {6, 0, "Toilet", 1}});  // field 6 has no usable slot
    store().data.set("skillLv", rt::Array{0, 0, 0, 1, 0, 0});
    store().data.set("electroLv", 2);
    SAVEDATA& s = loaded();
    // The expected value repeats the sum term by term because EXPECT_EQ compares doubles exactly;
    // the rounded 0.55 only holds within a tolerance.
    EXPECT_EQ(s.getProductBonus(), (15.0 / 100 + 10.0 / 100) + (1.2 - 1) + (1.1 - 1));
    EXPECT_NEAR(s.getProductBonus(), 0.55, 1e-12);
    EXPECT_EQ(s.getBuildCounting("Toilet"), 2);
    EXPECT_EQ(s.getStressBase(), 3);  // room stress 1 + 2
}

TEST_F(StateTest, SkillsGiveCoinValueRiotSubtractAndFixedCapacity) {
    SAVEDATA& s = loaded();
    s.setSkillLv(5, 1);
    s.setSkillLv(2, 1);
    s.setSkillLv(1, 1);
    EXPECT_EQ(s.getCoinValue(), 80);
    EXPECT_EQ(s.getSkillBoudouDecrease(), 3);
    EXPECT_EQ(s.getMaxCapacity(), 105);
}

TEST_F(StateTest, PrisonersFillCapacityProductAndViolence) {
    SAVEDATA& s = loaded();
    s.setPrisoner(1, 3);  // level 1: capacity 2, product 100, violence 6
    EXPECT_EQ(s.getUseCapacity(), 6);
    EXPECT_EQ(s.getProductByDay(), 300);  // the kind reads 100.5 as 100
    EXPECT_EQ(s.getExpBase(), 18);
    EXPECT_EQ(s.human(), 3);
    EXPECT_EQ(s.getPrisonerLv(1), 1);
    // The kind's level follows the number held, so ten prisoners all count at level 2 rates: 10 ×
    // 3 places and 10 × 7 violence.
    s.setPrisoner(1, 10);  // level 2: capacity 3, product 120, violence 7
    EXPECT_EQ(s.getPrisonerLv(1), 2);
    EXPECT_EQ(s.getUseCapacity(), 30);
    EXPECT_EQ(s.getExpBase(), 70);

    s.setPrisoner(1, 0);
    s.setPrisoner(2, 5);  // violence -20 each never takes the total below 0
    EXPECT_EQ(s.getExpBase(), 0);
    s.setPrisoner(1, 5);
    s.setPrisoner(2, 1);
    // The floor at 0 applies to the sum and not to each kind: 5 × 6 - 20 leaves 10.
    EXPECT_EQ(s.getExpBase(), 10);
}

TEST_F(StateTest, StressBaseClampsAndTheTrueBaseOnlyBelow) {
    SAVEDATA& s = loaded();
    s.setPrisoner(1, 999);  // 999 × 7
    s.setPrisoner(3, 999);  // 999 × 8
    EXPECT_EQ(s.getStressBase(), 9999);
    EXPECT_EQ(s.getStressBaseTrue(), 14985);
    EXPECT_EQ(s.StressBaseSimulator(5, 14985), 5);

    s.setPrisoner(1, 0);
    s.setPrisoner(3, 0);
    s.setKanshu(2, 200);  // pressure 12000
    EXPECT_EQ(s.getKanshuPressure(), 12000);
    EXPECT_EQ(s.getStressBase(), -9999);
    EXPECT_EQ(s.getStressBaseTrue(), -9999);
    EXPECT_EQ(s.StressBaseSimulator(0, 0), 0);
}

TEST_F(StateTest, GuardsChangeTheStressBaseButNotTheOverflowFlag) {
    SAVEDATA& s = loaded();
    s.setPrisoner(1, 40);  // 120 places used of 100
    EXPECT_TRUE(s.isCapacityOverflow());
    const int32_t before = s.getStressBase();
    // Kind 2 presses 60 each, as 200 of them make 12000 above, so the two guards of kind 1 supply
    // the other 40 of the 100.
    s.setKanshu(1, 2);
    s.setKanshu(2, 1);
    EXPECT_EQ(s.getKanshuPressure(), 100);
    EXPECT_EQ(s.getStressBase(), before - 100);
    EXPECT_EQ(s.kanshu_num(), 3);
    EXPECT_TRUE(s.isCapacityOverflow());
    s.boughtPrisoner(1);
    s.setPrisoner(1, 30);  // 90 places
    EXPECT_FALSE(s.isCapacityOverflow());
}

}  // namespace
}  // namespace zelko::testing
