#include <gtest/gtest.h>

#include "app/assets/bit_map_masta.h"
#include "field_fixture.h"
#include "people/character/meal_tray.h"
#include "platform/display/bitmap.h"

namespace zelko::testing {
namespace {

class FieldTrayTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        build();
        manager->uketori = {10, 20};
        manager->henkyaku = {14, 20};
    }
    // The picture of meal n centred on the cell above `cell`.
    static void expectOver(const rt::Bitmap& picture, int32_t food, CellPoint cell) {
        const auto data = BitMapMasta::getInstance().getMiniFoodImg(food);
        ASSERT_TRUE(data);
        EXPECT_EQ(picture.bitmapData(), data);
        EXPECT_EQ(picture.x, 30 * cell.x + 15 - data->width() / 2.0);
        EXPECT_EQ(picture.y, 30 * (cell.y - 1) + 15 - data->height() / 2.0);
    }
};

TEST_F(FieldTrayTest, TheDayStartPutsTodaysMealOnThePickUpCounter) {
    host.food = 3;
    field->_start();
    ASSERT_NE(field->stockPicture(), nullptr);
    EXPECT_TRUE(field->stockPicture()->visible);
    expectOver(*field->stockPicture(), 3, {10, 20});
}

// The first pick-up grows the pool and hides the stock for 500 ms; a reused tray leaves it.
TEST_F(FieldTrayTest, ANewTrayHidesTheStockForAMoment) {
    field->_start();
    KyushokuMC* tray = field->call_Food();
    ASSERT_NE(dynamic_cast<MealTray*>(tray), nullptr);
    EXPECT_EQ(tray->parent(), field.get());
    EXPECT_EQ(field->foodPool().size(), 1u);
    EXPECT_FALSE(field->stockPicture()->visible);
    runtime.advanceMs(499);
    EXPECT_FALSE(field->stockPicture()->visible);
    runtime.advanceMs(1);
    EXPECT_TRUE(field->stockPicture()->visible);

    // The picture is refreshed every 500 ms: today's meal changes with the plan.
    host.food = 4;
    runtime.advanceMs(500);
    expectOver(*field->stockPicture(), 4, {10, 20});

    // Back in the pool, the tray is handed out again and the stock stays.
    EXPECT_EQ(field->call_Food(), tray);
    EXPECT_TRUE(field->stockPicture()->visible);
    EXPECT_EQ(field->foodPool().size(), 1u);
}

TEST_F(FieldTrayTest, TraysInUseAreNotHandedOutAgain) {
    field->_start();
    Human* someone = reinterpret_cast<Human*>(this);
    KyushokuMC* first = field->call_Food();
    first->myUser = someone;
    KyushokuMC* second = field->call_Food();
    EXPECT_NE(second, first);
    second->myUser = someone;
    first->myUser = nullptr;
    EXPECT_EQ(field->call_Food(), first);
    EXPECT_EQ(field->foodPool().size(), 2u);
}

// At night the refresh timer ends and the picture stays as it was.
TEST_F(FieldTrayTest, NightEndsTheStockRefresh) {
    host.food = 2;
    field->_start();
    field->call_Food();
    runtime.advanceMs(500);
    host.night = true;
    host.food = 0;
    runtime.advanceMs(500);
    EXPECT_TRUE(field->stockPicture()->visible);
    expectOver(*field->stockPicture(), 2, {10, 20});
    host.night = false;
    runtime.advanceMs(2000);
    expectOver(*field->stockPicture(), 2, {10, 20});
}

TEST_F(FieldTrayTest, TheEmptyTrayShowsUntilHalfASecondAfterTheLastReturn) {
    field->put_ate_Food();
    ASSERT_NE(field->emptyTrayPicture(), nullptr);
    EXPECT_TRUE(field->emptyTrayPicture()->visible);
    expectOver(*field->emptyTrayPicture(), 0, {14, 20});
    runtime.advanceMs(300);
    field->put_ate_Food();
    runtime.advanceMs(499);
    EXPECT_TRUE(field->emptyTrayPicture()->visible);
    runtime.advanceMs(1);
    EXPECT_FALSE(field->emptyTrayPicture()->visible);
}

TEST_F(FieldTrayTest, ARemovedTrayLeavesTheFieldButStaysInThePool) {
    field->_start();
    KyushokuMC* tray = field->call_Food();
    field->removeFood(*tray);
    EXPECT_EQ(tray->parent(), nullptr);
    EXPECT_EQ(field->foodPool().size(), 1u);
    field->removeFood(*tray);
    MealTray stray;
    field->removeFood(stray);
    EXPECT_EQ(field->call_Food(), tray);
}

// The field's teardown ends the counters' timers.
TEST_F(FieldTrayTest, TeardownEndsTheCounterTimers) {
    field->_start();
    field->call_Food();
    field->put_ate_Food();
    ASSERT_GE(runtime.timers().nextDue(), 0);
    field->_remove();
    EXPECT_LT(runtime.timers().nextDue(), 0);
}

}  // namespace
}  // namespace zelko::testing
