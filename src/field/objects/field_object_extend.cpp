/*
 * Adds a slot picture and a door overlay to a field object's art, with the picture chosen by class
 * name and level.
 */
#include "field/objects/field_object_extend.h"

#include "app/assets/bit_map_masta.h"
#include "platform/display/bitmap.h"

namespace zelko {

// The base constructor creates the art first, which artPart needs; a missing `_door` or `_bg` ends
// construction with a GameError.
FieldObjectExtend::FieldObjectExtend(std::string_view linkage)
    : FieldObject(linkage), picture_(std::make_shared<rt::Bitmap>()), door_(&artPart<rt::Clip>("_door")) {
    auto& bg = artPart<rt::Container>("_bg");
    bg.removeChildren();
    bg.addChild(picture_);
}

bool FieldObjectExtend::getImage() {
    if (getMyLevel() < 1) return false;
    showPicture(true);
    return true;
}

void FieldObjectExtend::showPicture(bool withDoor) {
    door_->visible = withDoor;
    // The level is read at this moment, so a later setMyLevel changes the picture only after
    // another call.
    picture_->setBitmapData(bmpMasta().getMyImage(className(), getMyLevel()));
}

}  // namespace zelko
