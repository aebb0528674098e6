#pragma once
#include <memory>
#include <string_view>

namespace zelko {

class FieldObject;

// A new object of a build-slot kind ("Blank" or one of the eight rooms); none for any other key.
std::shared_ptr<FieldObject> makeSlotObject(std::string_view classKey);

// Makes `ObjectFactory::getObject` build the slot kinds above.
void installSlotObjects();

}  // namespace zelko
