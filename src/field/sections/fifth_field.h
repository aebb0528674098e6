#pragma once

#include "field/sections/prison_section.h"

namespace zelko {

// Section 5 of the field, in the middle: build slots and the bath, which reaches into
// section 6.
class FifthField : public PrisonSection {
public:
    explicit FifthField(SlotHolderMaker makeHolder = {}) : PrisonSection("FifthField", 5, {14, 6}, std::move(makeHolder)) {}

    // The bath at (735, 585), level `bathLv`, held as `bathMC`; its placeholder goes.
    void onPreset(SAVEDATA& save) override;
};

}  // namespace zelko
