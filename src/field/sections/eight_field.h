#pragma once
#include <cstdint>

#include "field/sections/clip_ring.h"
#include "field/sections/prison_section.h"

namespace zelko {

// Section 8 of the field, bottom middle: the sewing shop and the laundry either side of the
// corridor from section 5. A prisoner sitting down at a sewing table starts a sewing machine
// on the cell below the seat, which leaves a sewn product behind when it ends.
class EightField : public PrisonSection {
public:
    static constexpr int32_t kMachineEndFrame = 81;
    static constexpr int32_t kCommodityEndFrame = 50;

    explicit EightField(SlotHolderMaker makeHolder = {});

    // The sewing shop at (150, 330) as `sewingMC`, then the laundry at (690, 330) as
    // `laundryMC`, then their levels `sewingLv` and `laundryLv`. Placeholders go where the
    // art has them.
    void onPreset(SAVEDATA& save) override;

    // A seat inside the sewing shop's holder starts the next machine; laundry seats start
    // nothing. Machines and products always run to their end, so a stop does nothing.
    void toAction(int32_t global_x, int32_t global_y) override;

    // A machine at its last frame: it goes, and the next product slot shows beside it.
    void machineEnd(rt::Clip& machine);
    // A product at its last frame goes.
    void commodityEnd(rt::Clip& commodity);

    const ClipRing& machines() const { return machines_; }
    const ClipRing& commodities() const { return comArray_; }

private:
    ClipRing machines_;
    ClipRing comArray_;
};

}  // namespace zelko
