#include "field/sections/thrid_field.h"

#include "data/state/savedata.h"
#include "field/objects/object_container.h"
#include "field/sections/field_handles.h"
#include "field/unique/factory.h"

namespace zelko {

ThridField::ThridField(SlotHolderMaker makeHolder) : PrisonSection("ThridField", 6, {3, 3}, std::move(makeHolder)) {
    removeFromArt("_imageFactory");
}

void ThridField::onPreset(SAVEDATA& save) {
    auto factory = std::make_shared<Factory>();
    handles().factoryMC = placeFacility(factory, 570, 390);
    factory->setMyField(this);
    factory->setMyLevel(save.factoryLv());
}

}  // namespace zelko
