#pragma once

#include "field/sections/prison_section.h"

namespace zelko {

// Section 6 of the field, middle right: the machine factory. Its placeholder picture goes
// when the section is made.
class ThridField : public PrisonSection {
public:
    explicit ThridField(SlotHolderMaker makeHolder = {});

    // The factory at (570, 390), level `factoryLv`, held as `factoryMC`.
    void onPreset(SAVEDATA& save) override;
};

}  // namespace zelko
