/*
 * Runs the bikes and group lights of the power plant. The constructor collects lights and bikes
 * from the art and works out a seat key for each bike; toAction and toActionStop find a bike by
 * that key and count starts per group, and the count decides when the light goes out. The level
 * set in onPreset reaches the bikes through setMyLv of the base class, which calls onSkin.
 */
#include "field/sections/nine_field.h"

#include <cmath>
#include <string>

#include "app/assets/bit_map_masta.h"
#include "data/state/savedata.h"
#include "field/unique/skin_level.h"
#include "platform/base/game_error.h"
#include "platform/display/bitmap.h"

namespace zelko {

namespace {

// Only containers have mouseChildren, hence the cast; other objects just lose their own input.
void stopInput(rt::DisplayObject& object) {
    object.mouseEnabled = false;
    if (auto* container = dynamic_cast<rt::Container*>(&object)) container->mouseChildren = false;
}

}  // namespace

NineField::NineField(SlotHolderMaker makeHolder)
    : UniqueField("NineField", 9, {14, 12}, &FieldHandles::electroMC, "ElectroLv_", std::move(makeHolder)) {
    // All four lights must exist, because light() dereferences its entry without a check.
    for (int32_t g = 1; g <= kGroups; ++g) {
        auto* light = dynamic_cast<rt::Clip*>(&artChild("elect" + std::to_string(g)));
        if (!light) throw rt::GameError("NineField: elect" + std::to_string(g) + " is no clip");
        light->stop();
        light->visible = false;
        stopInput(*light);
        lights_[static_cast<size_t>(g - 1)] = light;
    }
    for (int32_t g = 1; g <= kGroups; ++g) {
        for (int32_t k = 1; k <= kBikesPerGroup; ++k) {
            auto* clip = dynamic_cast<rt::Clip*>(art().getChildByName("bike" + std::to_string(g) + "_" + std::to_string(k)));
            // Bikes are optional, unlike the lights: a name missing from the art is passed over.
            if (!clip) continue;
            clip->stop();
            stopInput(*clip);
            auto* holder = clip->findAs<rt::Container>("skinContainer");
            if (!holder) throw rt::GameError("NineField: a bike lacks its skinContainer");
            // Emptied first, so that the bitmap filled later by onSkin is all the holder shows.
            holder->removeChildren();
            auto picture = std::make_shared<rt::Bitmap>();
            holder->addChild(picture);
            bikeArray[static_cast<size_t>(g - 1)].push_back({clip, picture, {}});
        }
    }
    for (auto& group : bikeArray) {
        for (Bike& b : group) {
            // Rounding up gives the cell plus one: with cells of 30, x = 95 gives 4 for cell 3. A
            // bike exactly on a border, x = 90, gives 3 and so belongs to cell 2.
            b.seatKey = {static_cast<int32_t>(std::ceil(b.clip->x / cell_size)),
                         static_cast<int32_t>(std::ceil(b.clip->y / cell_size))};
        }
    }
}

void NineField::onPreset(SAVEDATA& save) { setMyLv(save.electroLv()); }

rt::Clip* NineField::bike(int32_t group, int32_t number) const {
    if (group < 1 || group > kGroups) return nullptr;
    const auto& bikes = bikeArray[static_cast<size_t>(group - 1)];
    if (number < 1 || number > static_cast<int32_t>(bikes.size())) return nullptr;
    return bikes[static_cast<size_t>(number - 1)].clip;
}

NineField::Bike* NineField::bikeOnSeat(int32_t global_x, int32_t global_y, int32_t& group) {
    const CellPoint cell = localCell(global_x, global_y);
    // Raised by one to match the rounded-up seat keys.
    const CellPoint key{cell.x + 1, cell.y + 1};
    for (int32_t g = 1; g <= kGroups; ++g) {
        for (Bike& b : bikeArray[static_cast<size_t>(g - 1)]) {
            if (b.seatKey == key) {
                group = g;
                return &b;
            }
        }
    }
    return nullptr;
}

void NineField::toAction(int32_t global_x, int32_t global_y) {
    int32_t g = 0;
    Bike* b = bikeOnSeat(global_x, global_y, g);
    if (!b) return;
    b->clip->play();
    light(g).visible = true;
    light(g).play();
    // Indexed by the group number itself, so entry 0 stays unused, while lights and bikes use the
    // number less one.
    ++movingBikeGroup[static_cast<size_t>(g)];
}

void NineField::toActionStop(int32_t global_x, int32_t global_y) {
    int32_t g = 0;
    Bike* b = bikeOnSeat(global_x, global_y, g);
    if (!b) return;
    b->clip->stop();
    // With two bikes started, the first stop leaves 1 and the light stays on; the second reaches 0
    // and puts it out.
    if (--movingBikeGroup[static_cast<size_t>(g)] <= 0) {
        light(g).visible = false;
        light(g).stop();
    }
}

void NineField::effectStop() {
    for (int32_t g = 1; g <= kGroups; ++g) {
        light(g).visible = false;
        light(g).stop();
    }
    // Cleared along with the lights, so the next start in a group counts from 1 again.
    movingBikeGroup.fill(0);
    for (auto& group : bikeArray) {
        for (Bike& b : group) b.clip->stop();
    }
}

void NineField::onSkin(int32_t level) {
    const BitMapMasta::Picture picture = BitMapMasta::getInstance().getBikeImg(skinLevel(level));
    for (auto& group : bikeArray) {
        for (Bike& b : group) {
            // The picture may be null; the offset is then 0. A 40 by 60 picture sits at (-20,
            // -30).
            b.picture->setBitmapData(picture);
            // Centred on the bike.
            b.picture->x = picture ? -picture->width() / 2.0 : 0;
            b.picture->y = picture ? -picture->height() / 2.0 : 0;
        }
    }
}

}  // namespace zelko
