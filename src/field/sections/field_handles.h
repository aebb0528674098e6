#pragma once
#include <memory>

namespace zelko {

class FieldTemplete;
class ObjectContainer;

// The field's handles on its facilities, filled in by the sections while they set themselves
// up: the holders in `onPreset`, the ground and the power plant in `_init`. The field
// container keeps them.
struct FieldHandles {
    std::shared_ptr<ObjectContainer> lunchMC;
    std::shared_ptr<ObjectContainer> bathMC;
    std::shared_ptr<ObjectContainer> factoryMC;
    std::shared_ptr<ObjectContainer> pet_house;
    std::shared_ptr<ObjectContainer> sewingMC;
    std::shared_ptr<ObjectContainer> laundryMC;
    FieldTemplete* ground = nullptr;
    FieldTemplete* electroMC = nullptr;
};

}  // namespace zelko
