#pragma once
#include <memory>

#include "field/objects/field_object.h"

namespace rt {
class Bitmap;
}  // namespace rt

namespace zelko {

// The bath: open floor behind a wall with its way in at the top, columns 10 and 11.
class Bath : public FieldObject {
public:
    Bath();

    void _init() override;
    CellRows createDefaultElement() const override;
    // On every call: stores the level and shows the floor picture "BathLv_" + level.
    void setMyLevel(int32_t level) override;

    rt::Bitmap* floorPicture() const { return floorBmp.get(); }

private:
    std::shared_ptr<rt::Bitmap> floorBmp;
};

}  // namespace zelko
