#pragma once

#include "field/unique/skinned_facility.h"

namespace zelko {

// The sewing shop: 36 work spots along nine work tables, open on both long sides.
class Sewing : public SkinnedFacility {
public:
    Sewing();

    void _init() override;
    CellRows createDefaultElement() const override;
};

}  // namespace zelko
