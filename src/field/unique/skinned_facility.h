#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "field/objects/field_object.h"

namespace zelko {

// A facility whose level shows as a floor clip in the art's `_container`: the canteen, the
// sewing shop and the laundry. Setting the level already shown changes nothing.
class SkinnedFacility : public FieldObject {
public:
    SkinnedFacility(std::string_view linkage, std::string skinPrefix);

    // Stores the level and puts the floor clip `skinPrefix + level` into `_container`.
    void setMyLevel(int32_t level) override;

    rt::Clip* floorSkin() const { return floorSkinMC.get(); }

protected:
    // After the floor changed: the laundry's washers follow it.
    virtual void onSkin(int32_t level);

    // The art's holder of the floor skin.
    rt::Container& container() const { return *container_; }

private:
    std::string skinPrefix_;
    rt::Container* container_;
    std::shared_ptr<rt::Clip> floorSkinMC;
};

}  // namespace zelko
