/*
 * Registers the section under its handle during _init and swaps the floor skin when the level
 * changes.
 */
#include "field/sections/unique_field.h"

#include "field/objects/inputless_clip.h"
#include "field/unique/skin_level.h"

namespace zelko {

UniqueField::UniqueField(std::string_view linkage, int number, CellPoint meet, Handle handle, std::string skinPrefix,
                         SlotHolderMaker makeHolder)
    : PrisonSection(linkage, number, meet, std::move(makeHolder)), handle_(handle), skinPrefix_(std::move(skinPrefix)) {}

void UniqueField::_init(Main* mainRef, GameScene* scene) {
    PrisonSection::_init(mainRef, scene);
    // The handle is a member pointer, so one line serves whichever field of FieldHandles the
    // subclass chose.
    handles().*handle_ = this;
}

void UniqueField::setMyLv(int32_t val) {
    if (val == myLevel) return;
    myLevel = val;
    auto& holder = dynamic_cast<rt::Container&>(artChild("_container"));
    holder.removeChildren();
    floorSkinMC = inputlessClip(skinName(skinPrefix_, val));
    holder.addChild(floorSkinMC);
    // Runs after the new skin is in place, and only for a changed level.
    onSkin(val);
}

void UniqueField::onSkin(int32_t) {}

}  // namespace zelko
