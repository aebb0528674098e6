/*
 * Keeps one bitmap in a holder clip and recentres it for each new picture, touching the holder's
 * child list only in the constructor.
 */
#include "ui/hud/menu/picture_holder.h"

#include "platform/display/bitmap.h"
#include "platform/display/container.h"

namespace zelko {

PictureHolder::PictureHolder(rt::Container& holder) : bitmap_(std::make_shared<rt::Bitmap>()) {
    holder.removeChildren();
    bitmap_->name = "picture";
    holder.addChild(bitmap_);
}

void PictureHolder::show(BitMapMasta::Picture picture) {
    // A 40 by 30 picture sits at -20, -15 and no picture at 0, 0; the size is read before the move
    // below gives the picture away.
    bitmap_->x = picture ? -picture->width() / 2.0 : 0;
    bitmap_->y = picture ? -picture->height() / 2.0 : 0;
    bitmap_->setBitmapData(std::move(picture));
}

const BitMapMasta::Picture& PictureHolder::picture() const { return bitmap_->bitmapData(); }

}  // namespace zelko
