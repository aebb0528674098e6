/*
 * Sets up the bath's cell grid on construction and shows a floor picture chosen by level. The
 * picture object is created at the first level change and reused afterwards.
 */
#include "field/unique/bath.h"

#include "field/objects/digit_rows.h"
#include "field/unique/skin_level.h"
#include "platform/assets/asset_library.h"
#include "platform/display/bitmap.h"

namespace zelko {

Bath::Bath() : FieldObject("Bath") { _init(); }

void Bath::_init() { createField(createDefaultElement()); }

CellRows Bath::createDefaultElement() const {
    return digitRows({"111111111155111", "155555555555551", "155555555555551", "155555555555551",
                      "155555555555551", "155555555555551", "111111111111111"});
}

void Bath::setMyLevel(int32_t level) {
    FieldObject::setMyLevel(level);
    // The first call empties the container before adding the bitmap. Later calls only swap its
    // image data, so the container keeps a single floor child.
    if (!floorBmp) {
        auto& container = artPart<rt::Container>("_container");
        container.removeChildren();
        floorBmp = std::make_shared<rt::Bitmap>();
        floorBmp->name = "floor";
        container.addChild(floorBmp);
    }
    floorBmp->setBitmapData(rt::AssetLibrary::instance().bitmap(skinName("BathLv_", level)));
}

}  // namespace zelko
