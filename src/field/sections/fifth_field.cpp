/*
 * Swaps the bath placeholder for a real Bath at preset, which gets its section and saved level
 * once it stands in its holder.
 */
#include "field/sections/fifth_field.h"

#include "data/state/savedata.h"
#include "field/objects/object_container.h"
#include "field/sections/field_handles.h"
#include "field/unique/bath.h"

namespace zelko {

void FifthField::onPreset(SAVEDATA& save) {
    removeFromArt("bathMC");
    auto bath = std::make_shared<Bath>();
    handles().bathMC = placeFacility(bath, 735, 585);
    bath->setMyField(this);
    bath->setMyLevel(save.bathLv());
}

}  // namespace zelko
