/*
 * Binds the parts of a food card and keeps one bitmap in its icon clip, while the texts and marks
 * are filled from outside through the public references. A tap passes through the base class
 * listener to the owner's pushFoodBtn() with this card.
 */
#include "ui/hud/plan/daily_food_btn.h"

#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"
#include "ui/hud/plan/daily_order_screen.h"

namespace zelko {

DailyFoodBtn::DailyFoodBtn(rt::Clip& clip)
    : DailyCard(clip),
      cost_txt(artChild<rt::TextField>(clip, "cost_txt")),
      val_txt(artChild<rt::TextField>(clip, "val_txt")),
      name_txt(artChild<rt::TextField>(clip, "name_txt")),
      jouken_txt(artChild<rt::TextField>(clip, "unlockMC.jouken_txt")),
      unlockMC(artChild(clip, "unlockMC")),
      lessMC(artChild(clip, "lessMC")),
      picture_(std::make_shared<rt::Bitmap>()) {
    picture_->smoothing = false;
    auto& icon = artChild<rt::Clip>(clip, "_icon");
    icon.removeChildren();
    icon.addChild(picture_);
}

void DailyFoodBtn::_init(int32_t no, Main& main, DailyOrderScreen& owner) {
    // The listener holds a reference to `owner`, so it must be removed before the owner goes away.
    listenTaps(no, main, [this, &owner] { owner.pushFoodBtn(*this); });
}

void DailyFoodBtn::setPicture(std::shared_ptr<const rt::BitmapData> picture) {
    picture_->setBitmapData(std::move(picture));
    // Measured after the new bitmap is in, so the offset fits this picture and not the former one.
    const rt::Rect box = picture_->contentBounds();
    picture_->x = -box.width / 2;
    picture_->y = -box.height / 2;
}

void DailyFoodBtn::_remove() {
    // This method hides the base one, which is not virtual, so the tap is dropped by an explicit
    // call.
    DailyCard::_remove();
    picture_->setBitmapData(nullptr);
}

}  // namespace zelko
