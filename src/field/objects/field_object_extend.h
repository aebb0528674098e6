#pragma once
#include <memory>
#include <string_view>

#include "field/objects/field_object.h"

namespace rt {
class Bitmap;
class Clip;
}  // namespace rt

namespace zelko {

// The base of the objects that stand in build slots: the art's `_bg` holds the slot picture
// (its editor content is replaced by one bitmap) and `_door` is the door overlay.
class FieldObjectExtend : public FieldObject {
public:
    explicit FieldObjectExtend(std::string_view linkage);

    // A room: below level 1 false and nothing changes; otherwise the door is shown with the
    // picture of the class and level, and true. The class key is the object's class name.
    virtual bool getImage();

    // The picture's bitmap and the door, for the holder and tests.
    const rt::Bitmap& picture() const { return *picture_; }
    const rt::Clip& door() const { return *door_; }

protected:
    // Shows the named picture from the cache in `_bg` and the door as asked.
    void showPicture(bool withDoor);

private:
    std::shared_ptr<rt::Bitmap> picture_;
    rt::Clip* door_;
};

}  // namespace zelko
