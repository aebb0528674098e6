// What the plan screen shows of the game state: food costs, locks and short marks, the riot
// change of each food, the works' multipliers and riot chances, and the day's product.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "app/util/my_util.h"
#include "data/records/object_factory.h"
#include "data/tables/table_text_source.h"
#include "data/unlocks/master_data_reset.h"
#include "plan_fixture.h"

namespace zelko::testing {
namespace {

// Prisoners of kind 1 and 2, guards of kind 1 (wage 150) and 2 (wage 400), the money and the
// level; per food whether it is locked and whether it is short of money.
struct FoodCase {
    const char* name;
    int32_t kind1, kind2, guards1, guards2;
    double money;
    int32_t level;
    const char* shown;        // num_txt
    const char* costs[4];     // cost_txt
    bool locked[4];
    bool short_[4];
};

// Food costs per prisoner 10, 20, 45, 100; unlock levels 1, 8, 35, 61.
const FoodCase kFoodCases[] = {
    {"FirstDay", 5, 0, 0, 0, 1500, 1, "5", {"\\50", "\\100", "\\225", "\\500"}, {false, true, true, true}, {false, false, false, false}},
    // 100 prisoners, wages 2 × 150: money less wages 4,500 pays the curry exactly, not the steak.
    {"WagesCount", 100, 0, 2, 0, 4800, 99, "100", {"\\1,000", "\\2,000", "\\4,500", "\\10,000"}, {false, false, false, false},
     {false, false, false, true}},
    // Locked foods never show the short mark.
    {"LockedNeverShort", 100, 0, 0, 1, 100, 8, "100", {"\\1,000", "\\2,000", "\\4,500", "\\10,000"}, {false, false, true, true},
     {true, true, false, false}},
    // 1,499 prisoners: the texts count 999, the money test all of them.
    {"OverShownMax", 999, 500, 0, 0, 12000, 99, "999", {"\\9,990", "\\19,980", "\\44,955", "\\99,900"}, {false, false, false, false},
     {true, true, true, true}},
};

void PrintTo(const FoodCase& c, std::ostream* os) { *os << c.name; }

class FoodCards : public PlanTest, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(FoodCards, CostsLocksAndShortMarks) {
    const FoodCase& c = GetParam();
    save->setMyLv(c.level);
    save->setPrisoner(1, c.kind1);
    save->setPrisoner(2, c.kind2);
    save->setKanshu(1, c.guards1);
    save->setKanshu(2, c.guards2);
    save->setMoney(c.money);
    open();
    EXPECT_EQ(plan->totalSalary(), c.guards1 * 150 + c.guards2 * 400);
    EXPECT_EQ(runtime->text(std::string(kPanel) + ".foodMC.num_txt"), c.shown);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runtime->text(food(i) + ".cost_txt"), c.costs[i - 1]);
        EXPECT_EQ(plan->allCost(i), static_cast<int64_t>(ObjectFactory::getFoodMasta(i)->getCost()) * (c.kind1 + c.kind2));
        EXPECT_EQ(runtime->visible(food(i) + ".unlockMC"), c.locked[i - 1]);
        EXPECT_EQ(runtime->visible(food(i) + ".lessMC"), c.short_[i - 1]);
        if (c.locked[i - 1]) {
            EXPECT_EQ(runtime->text(food(i) + ".unlockMC.jouken_txt"),
                      "Lv." + std::to_string(ObjectFactory::getFoodMasta(i)->getUnlockLv()) + "で解放");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FoodCards, ::testing::ValuesIn(kFoodCases),
                         [](const ::testing::TestParamInfo<FoodCase>& info) { return std::string(info.param.name); });

TEST_F(PlanTest, FoodCardsShowNameRiotChangeAndPicture) {
    open();
    const char* names[] = {"コッペパン", "おにぎり定食", "カレーライス", "ステーキ定食"};
    // A zero change reads -0%; the others keep their own sign.
    const char* changes[] = {"-0%", "-3%", "-6%", "-12%"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runtime->text(food(i) + ".name_txt"), names[i - 1]);
        EXPECT_EQ(runtime->text(food(i) + ".val_txt"), changes[i - 1]);
        auto& icon = static_cast<rt::Container&>(node(food(i) + "._icon"));
        ASSERT_EQ(icon.numChildren(), 1);
        const rt::Rect box = icon.getChildAt(0)->getBounds(&icon);
        EXPECT_GT(box.width, 0);
        EXPECT_DOUBLE_EQ(box.x, -box.width / 2);
        EXPECT_DOUBLE_EQ(box.y, -box.height / 2);
    }
}

// The works' multipliers follow the workshop's rank; the riot chances wait for a food and
// follow it; the result waits for a work.
TEST_F(PlanTest, WorkCardsFollowTheRanksTheFoodAndTheWork) {
    save->setMyLv(99);
    save->setPrisoner(1, 40);
    save->setUniqueLv("Sewing", 3);
    host->overflow = true;
    open();
    const int32_t product = save->getProductByDay();
    ASSERT_GT(product, 1000);
    EXPECT_EQ(runtime->text(std::string(kPanel) + ".workMC.base_txt"), "\\" + MyUtil::split3degitNumber(product));
    EXPECT_EQ(runtime->text(std::string(kPanel) + ".workMC.result_txt"), "\\----------");
    const char* names[] = {"洗い場", "裁縫工場", "機械工場"};
    const char* incomes[] = {"×100%", "×145%", "×130%"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(runtime->text(work(i) + ".name_txt"), names[i - 1]);
        EXPECT_EQ(runtime->text(work(i) + ".income_txt"), incomes[i - 1]);
        EXPECT_EQ(runtime->text(work(i) + ".risk_txt"), "---%");
    }

    // 40 prisoners of kind 1 stand at kind level 3, violence 3 each: a stress base of 120, no
    // training. The riot chance is ceil(120 / 5) = 24, plus the work's risk (laundry 0, sewing
    // at rank 3 4, factory 12), plus 30 for the overflow, then the food's change (0, or -12 for
    // the steak).
    ASSERT_EQ(save->getStressBase(), 120);
    ASSERT_EQ(save->getSkillBoudouDecrease(), 0);
    auto risks = [&](int32_t foodNo, std::array<const char*, 3> want) {
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(runtime->text(work(i) + ".risk_txt"), want[i - 1]) << "food " << foodNo << " work " << i;
    };
    tap(food(1));
    risks(1, {"54%", "58%", "66%"});
    tap(food(4));
    risks(4, {"42%", "46%", "54%"});

    tap(work(2));
    EXPECT_EQ(runtime->text(std::string(kPanel) + ".workMC.result_txt"),
              "\\" + MyUtil::split3degitNumber(std::floor(product * 1.45)));
}

TEST_F(PlanTest, AMultiplierExactInDecimalKeepsItsPercentage) {
    // ×1.1 times 100 is just above 110 in binary, ×1.15 just below 115.
    const TableTextSource assets = assetTableSource();
    resetMasterData([assets](std::string_view name) {
        return name == "laundrySpecMasta" ? std::string("0,1.1,0,a,1\r0,1.15,0,b,1") : assets(name);
    });
    open();
    EXPECT_EQ(runtime->text(work(1) + ".income_txt"), "×110%");
    save->setUniqueLv("Laundry", 2);
    open();
    EXPECT_EQ(runtime->text(work(1) + ".income_txt"), "×115%");
    resetMasterData();
}

}  // namespace
}  // namespace zelko::testing
