/*
 * Maps class keys to new slot objects and plugs that mapping into ObjectFactory, from which
 * ObjectContainer obtains what it shows.
 */
#include "field/objects/slot_objects.h"

#include <algorithm>
#include <array>

#include "data/records/object_factory.h"
#include "field/objects/blank.h"
#include "field/objects/slot_room.h"

namespace zelko {

std::shared_ptr<FieldObject> makeSlotObject(std::string_view classKey) {
    using F = ObjectFactory;
    // These rooms differ only by key, so one class serves them all; a key added here also needs
    // art with `_bg` and `_door`.
    static constexpr std::array<std::string_view, 8> rooms = {F::class_Room,   F::class_Toilet, F::class_Study,
                                                              F::class_Menkai, F::class_Sirabe, F::class_Goraku,
                                                              F::class_Medical, F::class_Kansyu};
    if (classKey == F::class_Blank) return std::make_shared<Blank>();
    if (std::find(rooms.begin(), rooms.end(), classKey) != rooms.end()) return std::make_shared<SlotRoom>(classKey);
    // An unknown key is not an error: ObjectContainer::reflect takes the null and shows nothing.
    return nullptr;
}

// Has to run before a holder asks the factory for a slot object.
void installSlotObjects() { ObjectFactory::setFieldObjectMaker(makeSlotObject); }

}  // namespace zelko
