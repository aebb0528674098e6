#include "field/sections/eight_field.h"

#include "data/state/savedata.h"
#include "field/objects/object_container.h"
#include "field/sections/field_handles.h"
#include "field/unique/laundry.h"
#include "field/unique/sewing.h"

namespace zelko {

void EightField::onPreset(SAVEDATA& save) {
    removeFromArt("imgSewing", false);
    auto sewing = std::make_shared<Sewing>();
    handles().sewingMC = placeFacility(sewing, 150, 330);
    sewing->setMyField(this);

    removeFromArt("imgLaundry", false);
    auto laundry = std::make_shared<Laundry>();
    handles().laundryMC = placeFacility(laundry, 690, 330);
    laundry->setMyField(this);

    sewing->setMyLevel(save.sewingLv());
    laundry->setMyLevel(save.laundryLv());
}

}  // namespace zelko
