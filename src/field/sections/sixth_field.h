#pragma once

#include "field/sections/prison_section.h"

namespace zelko {

// Section 3 of the field, top right: the canteen and one build slot. Its placeholder picture
// of the canteen is hidden until the canteen is built.
class SixthField : public PrisonSection {
public:
    explicit SixthField(SlotHolderMaker makeHolder = {});

    // The canteen at (570, 330), level `shokudoLv`, held as `lunchMC`.
    void onPreset(SAVEDATA& save) override;
};

}  // namespace zelko
