/*
 * Shows a meal as one bitmap, added hidden at construction and given a new picture for each food
 * number.
 */
#include "people/character/meal_tray.h"

#include "app/assets/bit_map_masta.h"
#include "platform/display/bitmap.h"

namespace zelko {

MealTray::MealTray() : myBmp(std::make_shared<rt::Bitmap>()) {
    addChild(myBmp);
    visible = false;
}

void MealTray::setFoodNo(int32_t val) {
    myBmp->setBitmapData(BitMapMasta::getInstance().getMiniFoodImg(val));
    const auto& picture = myBmp->bitmapData();
    if (!picture) return;
    // A picture 20 wide gets x = 5 and so spans 5 to 25.
    myBmp->x = 15 - picture->width() / 2.0;
    myBmp->y = 15 - picture->height() / 2.0;
}

}  // namespace zelko
