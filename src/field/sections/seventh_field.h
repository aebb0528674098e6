#pragma once

#include "field/sections/unique_field.h"

namespace zelko {

// Section 7 of the field, bottom left: the exercise ground, the whole section, with the
// chicken house. The field knows it as `ground`.
class SeventhField : public UniqueField {
public:
    explicit SeventhField(SlotHolderMaker makeHolder = {});

    // The chicken house at (720, 135), held as `pet_house`; then the ground's level.
    void onPreset(SAVEDATA& save) override;
};

}  // namespace zelko
