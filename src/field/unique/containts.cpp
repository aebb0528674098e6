/*
 * Puts two bitmaps into the holders of a product clip and changes their images by level. The clip
 * itself stays the same, so a level change does not replace its timeline.
 */
#include "field/unique/containts.h"

#include "app/assets/bit_map_masta.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"

namespace zelko {

namespace {

std::shared_ptr<rt::Bitmap> pictureIn(rt::Clip& art, const char* holderName) {
    auto* holder = art.findAs<rt::Container>(holderName);
    if (!holder) throw rt::GameError("Containts lacks " + std::string(holderName));
    holder->removeChildren();
    auto picture = std::make_shared<rt::Bitmap>();
    holder->addChild(picture);
    return picture;
}

}  // namespace

// The pictures are looked up inside `clip_`, so it must stay declared before them: members are
// initialised in order of declaration.
Containts::Containts()
    : clip_(rt::AssetLibrary::instance().createClip("Containts")),
      first_(pictureIn(*clip_, "make_1")),
      second_(pictureIn(*clip_, "make_2")) {}

Containts::~Containts() = default;

void Containts::setLv(int32_t val) {
    myLv = val;
    first_->setBitmapData(BitMapMasta::getInstance().getMakingImg(val, 1));
    second_->setBitmapData(BitMapMasta::getInstance().getMakingImg(val, 2));
}

}  // namespace zelko
