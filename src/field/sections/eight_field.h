#pragma once

#include "field/sections/prison_section.h"

namespace zelko {

// Section 8 of the field, bottom middle: the sewing shop and the laundry either side of the
// corridor from section 5.
class EightField : public PrisonSection {
public:
    explicit EightField(SlotHolderMaker makeHolder = {})
        : PrisonSection("EightField", 8, {14, 7}, std::move(makeHolder)) {}

    // The sewing shop at (150, 330) as `sewingMC`, then the laundry at (690, 330) as
    // `laundryMC`, then their levels `sewingLv` and `laundryLv`. Placeholders go where the
    // art has them.
    void onPreset(SAVEDATA& save) override;
};

}  // namespace zelko
