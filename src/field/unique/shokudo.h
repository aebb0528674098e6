#pragma once

#include "field/unique/skinned_facility.h"

namespace zelko {

// The canteen: 96 seats at 48 tables, the tray pick-up counter at (5, 3) and the return
// counter at (11, 3); it opens to the left in rows 8 to 13.
class Shokudo : public SkinnedFacility {
public:
    Shokudo();

    void _init() override;
    CellRows createDefaultElement() const override;
};

}  // namespace zelko
