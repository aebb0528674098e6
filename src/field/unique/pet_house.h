#pragma once

#include "field/objects/field_object.h"

namespace zelko {

// The chicken house: 4 by 5 cells of open floor inside a wall, open to the left in rows 5
// and 6. It has no level of its own.
class Pet_House : public FieldObject {
public:
    Pet_House();

    void _init() override;
    CellRows createDefaultElement() const override;
};

}  // namespace zelko
