/*
 * Swaps the floor clip when the level changes, then calls onSkin, which does nothing unless a
 * subclass overrides it.
 */
#include "field/unique/skinned_facility.h"

#include "field/unique/skin_level.h"
#include "field/objects/inputless_clip.h"

namespace zelko {

SkinnedFacility::SkinnedFacility(std::string_view linkage, std::string skinPrefix)
    : FieldObject(linkage), skinPrefix_(std::move(skinPrefix)), container_(&artPart<rt::Container>("_container")) {}

void SkinnedFacility::setMyLevel(int32_t level) {
    if (level == getMyLevel()) return;
    FieldObject::setMyLevel(level);
    container_->removeChildren();
    // skinName clamps, so level 7 shows skin 5, while onSkin still gets 7.
    floorSkinMC = inputlessClip(skinName(skinPrefix_, level));
    floorSkinMC->name = "floor";
    container_->addChild(floorSkinMC);
    onSkin(level);
}

void SkinnedFacility::onSkin(int32_t) {}

}  // namespace zelko
