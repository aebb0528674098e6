#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "field/sections/field_handles.h"
#include "field/sections/prison_section.h"

namespace zelko {

// A section that is a facility in itself, the exercise ground or the power plant: the field
// keeps it under a handle, and its level shows as a floor skin in the art's `_container`.
class UniqueField : public PrisonSection {
public:
    using Handle = FieldTemplete* FieldHandles::*;

    // The floor skins are the clips `skinPrefix` followed by the level.
    UniqueField(std::string_view linkage, int number, CellPoint meet, Handle handle, std::string skinPrefix,
                SlotHolderMaker makeHolder);

    // Also stores the section under its handle.
    void _init(Main* main, GameScene* gameScene) override;
    // A new level puts its floor skin into `_container` in place of everything there; the
    // level already shown changes nothing. Levels without a skin show the nearest one.
    void setMyLv(int32_t val) override;
    int32_t getMyLv() const { return myLevel; }
    rt::Clip* floorSkin() const { return floorSkinMC.get(); }

protected:
    // After the floor skin changed.
    virtual void onSkin(int32_t level);

private:
    Handle handle_;
    std::string skinPrefix_;
    int32_t myLevel = 0;
    std::shared_ptr<rt::Clip> floorSkinMC;
};

}  // namespace zelko
