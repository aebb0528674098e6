/*
 * Shows a product pop-up in two runs for each start at a factory seat. toAction places a clip from
 * the ring and starts it; the script on its last frame calls commodityEnd, which either begins the
 * second run or hides the clip. The x of the inner part is the only record of which run is on: 0
 * means the first.
 */
#include "field/sections/thrid_field.h"

#include <cmath>

#include "data/state/savedata.h"
#include "field/objects/inputless_clip.h"
#include "field/objects/object_container.h"
#include "field/sections/field_handles.h"
#include "field/unique/factory.h"
#include "platform/base/game_error.h"

namespace zelko {

namespace {

constexpr size_t kPopUps = 15;

rt::DisplayObject& inner(rt::Clip& commodity) {
    rt::DisplayObject* in = commodity.getChildByName("_in");
    if (!in) throw rt::GameError("Fac_Commodity lacks _in");
    return *in;
}

}  // namespace

ThridField::ThridField(SlotHolderMaker makeHolder)
    : PrisonSection("ThridField", 6, {3, 3}, std::move(makeHolder)), commodityMCs(kPopUps, [this] {
          auto clip = inputlessClip("Fac_Commodity");
          clip->addFrameScript(kCommodityEndFrame, [this, c = clip.get()] { commodityEnd(*c); });
          // The layer exists by now, because clips are made only through next() in toAction, which
          // creates the layer first.
          commodityContainer->addChild(clip);
          return clip;
      }) {
    removeFromArt("_imageFactory");
}

void ThridField::onPreset(SAVEDATA& save) {
    auto factory = std::make_shared<Factory>();
    handles().factoryMC = placeFacility(factory, 570, 390);
    factory->setMyField(this);
    factory->setMyLevel(save.factoryLv());
}

void ThridField::toAction(int32_t global_x, int32_t global_y) {
    if (!commodityContainer) {
        commodityContainer = std::make_shared<rt::Container>();
        commodityContainer->mouseEnabled = false;
        commodityContainer->mouseChildren = false;
        addChild(commodityContainer);
    }
    const CellPoint cell = localCell(global_x, global_y);
    rt::Clip& commodity = commodityMCs.next();
    commodity.x = cell_size * cell.x + cell_size / 2.0;
    // The middle of the cell above the seat: with cells of 30, seat cell (4, 6) gives (135, 165).
    commodity.y = cell_size * cell.y - cell_size / 2.0;
    commodity.visible = true;
    commodity.gotoAndPlay(1);
    rt::DisplayObject& in = inner(commodity);
    // A reused clip may still have the offset of its second run, which commodityEnd would take for
    // a finished second run.
    in.x = 0;
    in.y = 0;
}

void ThridField::toActionStop(int32_t global_x, int32_t global_y) {
    const CellPoint cell = localCell(global_x, global_y);
    for (const auto& commodity : commodityMCs.slots()) {
        if (!commodity) continue;
        // Undoes the placing in toAction: (135, 165) with cells of 30 gives column 4 and row 5 + 1
        // = 6.
        if (std::floor(commodity->x / cell_size) == cell.x && std::floor(commodity->y / cell_size) + 1 == cell.y) {
            commodity->stop();
            commodity->visible = false;
            return;
        }
    }
}

void ThridField::commodityEnd(rt::Clip& commodity) {
    rt::DisplayObject& in = inner(commodity);
    if (in.x != 0) {
        commodity.visible = false;
        commodity.stop();
        return;
    }
    commodity.gotoAndPlay(1);
    // Any x other than 0 makes the next call end the pop-up.
    in.x = cell_size;
    in.y = cell_size;
}

}  // namespace zelko
