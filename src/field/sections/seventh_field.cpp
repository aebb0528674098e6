/*
 * Drops the chicken house placeholder on construction, then at preset places the real one and sets
 * the ground's level, which brings up the floor skin.
 */
#include "field/sections/seventh_field.h"

#include "data/state/savedata.h"
#include "field/objects/object_container.h"
#include "field/unique/pet_house.h"

namespace zelko {

SeventhField::SeventhField(SlotHolderMaker makeHolder)
    : UniqueField("SeventhField", 7, {14, 12}, &FieldHandles::ground, "GroundLv_", std::move(makeHolder)) {
    removeFromArt("pet_house");
}

void SeventhField::onPreset(SAVEDATA& save) {
    handles().pet_house = placeFacility(std::make_shared<Pet_House>(), 720, 135);
    setMyLv(save.groundLv());
}

}  // namespace zelko
