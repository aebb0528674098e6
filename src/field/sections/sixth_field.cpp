/*
 * Hides the canteen placeholder on construction and swaps it for the real canteen at preset. In
 * between, the picture stays in the art unseen, so onPreset can still require it.
 */
#include "field/sections/sixth_field.h"

#include "data/state/savedata.h"
#include "field/objects/object_container.h"
#include "field/sections/field_handles.h"
#include "field/unique/shokudo.h"

namespace zelko {

SixthField::SixthField(SlotHolderMaker makeHolder) : PrisonSection("SixthField", 3, {4, 12}, std::move(makeHolder)) {
    artChild("_dummyShokudo").visible = false;
}

void SixthField::onPreset(SAVEDATA& save) {
    removeFromArt("_dummyShokudo");
    auto canteen = std::make_shared<Shokudo>();
    handles().lunchMC = placeFacility(canteen, 570, 330);
    canteen->setMyField(this);
    canteen->setMyLevel(save.shokudoLv());
}

}  // namespace zelko
