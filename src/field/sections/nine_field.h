#pragma once

#include "field/sections/unique_field.h"

namespace zelko {

// Section 9 of the field, bottom right: the power plant, the whole section, with its 21 bike
// seats in the base grid. The field knows it as `electroMC`.
class NineField : public UniqueField {
public:
    explicit NineField(SlotHolderMaker makeHolder = {})
        : UniqueField("NineField", 9, {14, 12}, &FieldHandles::electroMC, std::move(makeHolder)) {}

    // The plant's level from `electroLv`.
    void onPreset(SAVEDATA& save) override;
};

}  // namespace zelko
