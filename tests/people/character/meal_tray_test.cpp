/*
 * Checks that a new tray is hidden and unused, and that its one picture shows the right bitmap for
 * meals 0 to 4, centred on the cell.
 */
#include <gtest/gtest.h>

#include "people/character/meal_tray.h"
#include "platform/assets/asset_library.h"
#include "platform/display/bitmap.h"

namespace zelko {
namespace {

TEST(MealTray, IsMadeHiddenAndCentresEachMealOnItsCell) {
    MealTray tray;
    EXPECT_FALSE(tray.visible);
    EXPECT_FALSE(tray.isUsing());
    ASSERT_EQ(tray.numChildren(), 1);
    auto* picture = dynamic_cast<rt::Bitmap*>(tray.getChildAt(0));
    ASSERT_NE(picture, nullptr);
    for (int32_t meal : {0, 1, 2, 3, 4}) {
        tray.setFoodNo(meal);
        const auto& data = picture->bitmapData();
        ASSERT_NE(data, nullptr) << meal;
        EXPECT_EQ(data, rt::AssetLibrary::instance().bitmap("mini_Food_" + std::to_string(meal)));
        // The picture is placed by its left edge, so half the bitmap's width is added to get its
        // middle; 15 is half of a 30 pixel cell.
        EXPECT_EQ(picture->x + data->width() / 2.0, 15);
        EXPECT_EQ(picture->y + data->height() / 2.0, 15);
    }
}

}  // namespace
}  // namespace zelko
