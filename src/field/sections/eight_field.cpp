/*
 * Builds both workshops at preset and then runs the sewing effect as a chain of two clip rings.
 * toAction starts a machine clip; the script on its last frame calls machineEnd, which hides it
 * and starts a product clip, whose own script leads to commodityEnd. Until onPreset has stored the
 * sewing holder, toAction finds no shop and starts nothing.
 */
#include "field/sections/eight_field.h"

#include "data/state/savedata.h"
#include "field/objects/object_container.h"
#include "field/sections/field_handles.h"
#include "field/unique/laundry.h"
#include "field/unique/sewing.h"

namespace zelko {

namespace {

// A 21st start while the first machine still runs takes that first clip over and restarts it.
constexpr size_t kMachines = 20;
constexpr size_t kCommodities = 20;

void startAt(rt::Clip& clip, double x, double y) {
    clip.x = x;
    clip.y = y;
    clip.visible = true;
    clip.gotoAndPlay(1);
}

}  // namespace

EightField::EightField(SlotHolderMaker makeHolder)
    : PrisonSection("EightField", 8, {14, 7}, std::move(makeHolder)),
      machines_(kMachines,
                [this] {
                    auto clip = addEffectClip("SewMachine");
                    // The script holds a plain pointer, since a shared_ptr to the clip inside its
                    // own script would keep the clip alive for good.
                    clip->addFrameScript(kMachineEndFrame, [this, c = clip.get()] { machineEnd(*c); });
                    return clip;
                }),
      comArray_(kCommodities, [this] {
          auto clip = addEffectClip("Sew_Commodity");
          clip->addFrameScript(kCommodityEndFrame, [this, c = clip.get()] {
              c->stop();
              commodityEnd(*c);
          });
          return clip;
      }) {}

void EightField::onPreset(SAVEDATA& save) {
    removeFromArt("imgSewing", false);
    auto sewing = std::make_shared<Sewing>();
    handles().sewingMC = placeFacility(sewing, 150, 330);
    sewing->setMyField(this);

    removeFromArt("imgLaundry", false);
    auto laundry = std::make_shared<Laundry>();
    handles().laundryMC = placeFacility(laundry, 690, 330);
    laundry->setMyField(this);

    sewing->setMyLevel(save.sewingLv());
    laundry->setMyLevel(save.laundryLv());
}

void EightField::toAction(int32_t global_x, int32_t global_y) {
    const CellPoint cell = localCell(global_x, global_y);
    const ObjectContainer* shop = handles().sewingMC.get();
    const rt::Point seat{cell_size * cell.x + cell_size / 2.0, cell_size * cell.y + cell_size / 2.0};
    // Both the bounds and the seat, the middle of its cell, are in this section's coordinates.
    if (!shop || !shop->getBounds(this).contains(seat)) return;
    rt::Clip& machine = machines_.next();
    // A reused clip keeps its old depth, so it is raised again at each start.
    bringToFront(machine);
    startAt(machine, seat.x, seat.y + cell_size);
}

void EightField::machineEnd(rt::Clip& machine) {
    machine.stop();
    machine.visible = false;
    rt::Clip& commodity = comArray_.next();
    bringToFront(commodity);
    startAt(commodity, machine.x - 30, machine.y - 7);
}

void EightField::commodityEnd(rt::Clip& commodity) {
    commodity.stop();
    commodity.visible = false;
}

}  // namespace zelko
