#pragma once
#include <memory>
#include <vector>

#include "field/unique/skinned_facility.h"

namespace zelko {

// The laundry: 16 work spots and the 17 washers of the art (`laundry_1_1` to `laundry_1_5`,
// then three each for rows 2 to 5), which stand still without bubbles at every level.
class Laundry : public SkinnedFacility {
public:
    Laundry();

    void _init() override;
    CellRows createDefaultElement() const override;

    // The washers in the order found.
    const std::vector<std::shared_ptr<rt::Clip>>& washers() const { return myWasherMCs; }

protected:
    // Every washer is replaced by one of the new level at its place.
    void onSkin(int32_t level) override;

private:
    std::vector<std::shared_ptr<rt::Clip>> myWasherMCs;
};

}  // namespace zelko
