#pragma once
#include <string_view>

#include "field/objects/field_object_extend.h"

namespace zelko {

// One of the eight rooms a build slot can hold ("Room", "Toilet", "Study", "Menkai", "Sirabe",
// "Goraku", "Medical", "Kansyu"), its art and picture named by the key. The footprint is a wall
// ring around 3 by 3 cells of floor with the door in the middle of the bottom row.
class SlotRoom : public FieldObjectExtend {
public:
    explicit SlotRoom(std::string_view classKey);

    void _init() override;
    CellRows createDefaultElement() const override;
};

}  // namespace zelko
