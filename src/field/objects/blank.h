#pragma once

#include "field/objects/field_object_extend.h"

namespace zelko {

// The empty build slot: all wall, locked at level 0 and free from level 1.
class Blank : public FieldObjectExtend {
public:
    Blank();

    void _init() override;
    CellRows createDefaultElement() const override;
    // Hides the door and shows the locked or free picture of the level; always true.
    bool getImage() override;
};

}  // namespace zelko
