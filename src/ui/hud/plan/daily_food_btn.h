#pragma once
#include <memory>

#include "ui/hud/plan/daily_card.h"

namespace rt {
class Bitmap;
class BitmapData;
class DisplayObject;
class TextField;
}  // namespace rt

namespace zelko {

class DailyOrderScreen;

// A food card: cost for all prisoners, riot change, name, the food's picture, the lock mark
// with its condition and the short-of-money mark.
class DailyFoodBtn : public DailyCard {
public:
    // Binds the card's parts and empties its picture holder `_icon`.
    explicit DailyFoodBtn(rt::Clip& clip);

    void _init(int32_t no, Main& main, DailyOrderScreen& owner);
    // Shows the picture centred on the card.
    void setPicture(std::shared_ptr<const rt::BitmapData> picture);
    void _remove();

    rt::TextField &cost_txt, &val_txt, &name_txt, &jouken_txt;
    rt::DisplayObject &unlockMC, &lessMC;

private:
    std::shared_ptr<rt::Bitmap> picture_;
};

}  // namespace zelko
