#include <gtest/gtest.h>

#include "field/sections/eight_field.h"
#include "preset_field.h"

namespace zelko::testing {
namespace {

// Global cells of section 8: a seat at the sewing shop's first table and one in the laundry.
constexpr CellPoint kSewingSeat{29, 47};
constexpr CellPoint kLaundrySeat{47, 48};

class SewingMachines : public PresetField {
protected:
    EightField& shop() const { return dynamic_cast<EightField&>(f->section(8)); }
    void sitDown(CellPoint seat) const { shop().toAction(seat.x, seat.y); }
    rt::Clip* machine(size_t slot) const { return shop().machines().slots()[slot].get(); }
    rt::Clip* product(size_t slot) const { return shop().commodities().slots()[slot].get(); }
};

TEST_F(SewingMachines, AMachineRunsBelowTheSeatThenLeavesAProductBesideIt) {
    sitDown(kSewingSeat);
    rt::Clip* m = machine(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->parent(), &shop());
    EXPECT_EQ(shop().getChildIndex(m), shop().numChildren() - 1);
    EXPECT_FALSE(m->mouseEnabled);
    EXPECT_FALSE(m->mouseChildren);
    EXPECT_EQ((rt::Point{m->x, m->y}), (rt::Point{45, 75}));
    EXPECT_TRUE(m->visible);
    EXPECT_EQ(shop().machines().itr(), 1);

    f->runtime.stepFrames(79);
    EXPECT_EQ(m->currentFrame(), 80);
    EXPECT_TRUE(m->visible);
    EXPECT_EQ(product(0), nullptr);

    // Frame 81 hands over to the first product slot, moved 30 left and 7 up.
    f->runtime.stepFrames(1);
    EXPECT_FALSE(m->visible);
    EXPECT_FALSE(m->isPlaying());
    rt::Clip* p = product(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(shop().getChildIndex(p), shop().numChildren() - 1);
    EXPECT_EQ((rt::Point{p->x, p->y}), (rt::Point{15, 68}));
    EXPECT_TRUE(p->visible);
    EXPECT_EQ(p->currentFrame(), 1);
    EXPECT_EQ(shop().commodities().itr(), 1);

    f->runtime.stepFrames(48);
    EXPECT_TRUE(p->visible);
    f->runtime.stepFrames(1);
    EXPECT_FALSE(p->visible);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->currentFrame(), 50);
    // A stop does nothing here; nothing is left running.
    shop().toActionStop(kSewingSeat.x, kSewingSeat.y);
    f->runtime.stepFrames(100);
    EXPECT_EQ(product(1), nullptr);
}

TEST_F(SewingMachines, TwoStartsOnOneSeatShowTwoMachinesOnOneCell) {
    sitDown(kSewingSeat);
    f->runtime.stepFrames(10);
    sitDown(kSewingSeat);
    ASSERT_NE(machine(1), nullptr);
    EXPECT_EQ((rt::Point{machine(0)->x, machine(0)->y}), (rt::Point{machine(1)->x, machine(1)->y}));
    EXPECT_TRUE(machine(0)->visible);
    EXPECT_TRUE(machine(1)->visible);
    EXPECT_EQ(machine(0)->currentFrame(), 11);
    EXPECT_EQ(machine(1)->currentFrame(), 1);
}

TEST_F(SewingMachines, TheLaundrysSeatsAndCellsOutsideTheShopStartNothing) {
    sitDown(kLaundrySeat);
    sitDown({28 + 12, 46 + 3});  // the corridor between the two
    EXPECT_EQ(machine(0), nullptr);
    EXPECT_EQ(shop().machines().itr(), 0);
}

// Twenty slots in a ring: the twenty-first start takes slot 0 again and restarts it at the
// new seat; a machine cut off that way leaves no product.
TEST_F(SewingMachines, TheTwentyFirstStartReusesTheFirstSlot) {
    sitDown(kSewingSeat);
    rt::Clip* first = machine(0);
    f->runtime.stepFrames(40);
    for (int i = 1; i < 20; ++i) sitDown(kSewingSeat);
    EXPECT_EQ(shop().machines().itr(), 0);
    sitDown({kSewingSeat.x + 2, kSewingSeat.y});
    EXPECT_EQ(machine(0), first);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ((rt::Point{first->x, first->y}), (rt::Point{105, 75}));
    EXPECT_EQ(shop().machines().itr(), 1);
    // Where the first run would have ended, nothing is made.
    f->runtime.stepFrames(40);
    EXPECT_EQ(shop().commodities().itr(), 0);
    EXPECT_EQ(product(0), nullptr);
    // All twenty end together, one product each, and the one from the new seat stands beside it.
    f->runtime.stepFrames(40);
    EXPECT_EQ(shop().commodities().itr(), 0);
    int besideNewSeat = 0;
    for (const auto& p : shop().commodities().slots()) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->visible);
        besideNewSeat += p->x == 75 && p->y == 68;
    }
    EXPECT_EQ(besideNewSeat, 1);
    // The product ring wraps too, restarting its slot 0.
    for (int i = 0; i < 20; ++i) shop().machineEnd(*machine(1));
    EXPECT_EQ(shop().commodities().itr(), 0);
    EXPECT_EQ(product(0)->currentFrame(), 1);
}

}  // namespace
}  // namespace zelko::testing
