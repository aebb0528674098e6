/*
 * Hands out meal trays and runs two counter pictures, an empty tray just returned and a meal
 * waiting to be taken. Each picture is made on first showing, then only hidden and shown again,
 * with its own timer id. The empty tray is hidden by a one-shot timer; the waiting meal is hidden
 * when taken and brought back by a repeating one, which put_stock_Food itself ends at night.
 */
#include "app/assets/bit_map_masta.h"
#include "field/container/field_container.h"
#include "field/container/field_scene_host.h"
#include "people/character/meal_tray.h"
#include "people/services/human_mediator.h"
#include "platform/display/bitmap.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {

constexpr double kCounterMs = 500;
constexpr int32_t kEmptyTray = 0;

rt::Timers& timers() { return rt::Runtime::current().timers(); }

}  // namespace

// The returned pointer is borrowed, as foodsMCs keeps the tray alive. The pool grows only when
// every tray in it is in use.
KyushokuMC* FieldContainer::call_Food() {
    const int32_t food = host_->getFoodOrder();
    for (const auto& tray : foodsMCs) {
        if (tray->isUsing()) continue;
        tray->setFoodNo(food);
        return tray.get();
    }
    auto tray = std::make_shared<MealTray>();
    tray->setFoodNo(food);
    addChild(tray);
    foodsMCs.push_back(tray);
    catched_stock_Food();
    return tray.get();
}

void FieldContainer::removeFood(KyushokuMC& tray) {
    // Only the display link is cut; the tray stays in foodsMCs. The parent check leaves a tray
    // held by another object alone.
    if (tray.parent() == this) removeChild(&tray);
}

void FieldContainer::put_ate_Food() {
    if (!henkyakuFood) {
        // The counter cell is asked for once, together with the picture, and reused on later
        // calls.
        henkyaku_p = humanMediator_->getHenkyakuPt();
        henkyakuFood = std::make_shared<rt::Bitmap>();
        addChild(henkyakuFood);
    }
    showOverCounter(*henkyakuFood, kEmptyTray, *henkyaku_p);
    // The running timeout is dropped first: a second tray put down 300 ms after the first stays
    // until 800 ms, not 500.
    endTimer(null_food_id);
    null_food_id = timers().setTimeout(kCounterMs, [this] { vanish_ate_Food(); });
}

void FieldContainer::vanish_ate_Food() {
    if (henkyakuFood) henkyakuFood->visible = false;
    endTimer(null_food_id);
}

void FieldContainer::put_stock_Food() {
    if (host_->isNight()) {
        // Ends the repeat but leaves the picture as it is; by day the repeat goes on and picks up
        // a changed food order.
        endTimer(st_food_id);
        return;
    }
    if (!uketoriFood) {
        uketori_p = humanMediator_->getUketoriPt();
        uketoriFood = std::make_shared<rt::Bitmap>();
        addChild(uketoriFood);
    }
    showOverCounter(*uketoriFood, host_->getFoodOrder(), *uketori_p);
}

void FieldContainer::catched_stock_Food() {
    if (!uketoriFood) return;
    uketoriFood->visible = false;
    // Without this the old interval would run on with its id overwritten, and nothing here could
    // end it.
    endTimer(st_food_id);
    st_food_id = timers().setInterval(kCounterMs, [this] { put_stock_Food(); });
}

void FieldContainer::showOverCounter(rt::Bitmap& picture, int32_t food, CellPoint cell) {
    // The image is set before the position, because centring needs its size. It is drawn one row
    // above the given cell: for cell (10, 8), 30-point cells and a 20 by 20 image, x is 300 + 15 -
    // 10 = 305 and y is 210 + 15 - 10 = 215.
    picture.setBitmapData(BitMapMasta::getInstance().getMiniFoodImg(food));
    const auto& data = picture.bitmapData();
    const double width = data ? data->width() : 0, height = data ? data->height() : 0;
    picture.x = cell_size * cell.x + cell_size / 2 - width / 2;
    picture.y = cell_size * (cell.y - 1) + cell_size / 2 - height / 2;
    picture.visible = true;
}

// Takes the id by reference and sets it to 0, the mark for no timer, so ending it twice does
// nothing.
void FieldContainer::endTimer(rt::Timers::Id& id) {
    if (id) timers().clear(id);
    id = 0;
}

}  // namespace zelko
