#pragma once
#include <cstdint>
#include <memory>

#include "people/services/kyushoku_mc.h"

namespace rt {
class Bitmap;
}

namespace zelko {

// The meal tray prop: one picture, hidden when made. The field's pool makes the trays and
// hands out the free ones; the character holding one moves it.
class MealTray final : public KyushokuMC {
public:
    MealTray();

    // Meal n (0 the empty tray, 1 to 4 the foods), centred on the tray's point (15, 15).
    void setFoodNo(int32_t val) override;

private:
    std::shared_ptr<rt::Bitmap> myBmp;
};

}  // namespace zelko
