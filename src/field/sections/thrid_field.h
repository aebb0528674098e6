#pragma once
#include <cstdint>
#include <memory>

#include "field/sections/clip_ring.h"
#include "field/sections/prison_section.h"

namespace zelko {

// Section 6 of the field, middle right: the machine factory. Its placeholder picture goes
// when the section is made. A prisoner sitting down at a factory seat makes a product pop up
// above the seat and then beside it.
class ThridField : public PrisonSection {
public:
    static constexpr int32_t kCommodityEndFrame = 60;

    explicit ThridField(SlotHolderMaker makeHolder = {});

    // The factory at (570, 390), level `factoryLv`, held as `factoryMC`.
    void onPreset(SAVEDATA& save) override;

    // The next pop-up on the cell above the seat, its inner part at (0, 0).
    void toAction(int32_t global_x, int32_t global_y) override;
    // Ends the pop-up of the lowest slot placed for that seat, running or not.
    void toActionStop(int32_t global_x, int32_t global_y) override;

    // A pop-up at its last frame: after its first run it runs again with its inner part one
    // cell right and down; after the second it goes.
    void commodityEnd(rt::Clip& commodity);

    // The layer of the pop-ups; none before the first start.
    const rt::Container* commodityLayer() const { return commodityContainer.get(); }
    const ClipRing& commodities() const { return commodityMCs; }

private:
    std::shared_ptr<rt::Container> commodityContainer;
    ClipRing commodityMCs;
};

}  // namespace zelko
