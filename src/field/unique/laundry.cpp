/*
 * Collects the washers from the art by name and keeps them still, first in the constructor and
 * again after each skin change. The vector holds the washers now on display, so every replacement
 * must also be written back to it.
 */
#include "field/unique/laundry.h"

#include <string>

#include "field/objects/digit_rows.h"
#include "field/unique/skin_level.h"
#include "field/objects/inputless_clip.h"

namespace zelko {

namespace {

// Still and without its bubble.
void standStill(rt::Clip& washer) {
    washer.stop();
    if (auto* bubble = washer.findAs<rt::Clip>("bubble")) {
        bubble->stop();
        bubble->visible = false;
    }
}

}  // namespace

Laundry::Laundry() : SkinnedFacility("Laundry", "LaundryLv_") {
    _init();
    // Tries all 25 names, row by row, and skips those the art does not have; this leaves 17
    // washers.
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            auto* washer = art().findAs<rt::Clip>("laundry_" + std::to_string(r) + "_" + std::to_string(c));
            if (washer) myWasherMCs.push_back(std::static_pointer_cast<rt::Clip>(washer->ptr()));
        }
    }
    for (const auto& washer : myWasherMCs) {
        washer->mouseEnabled = false;
        washer->mouseChildren = false;
        standStill(*washer);
    }
}

void Laundry::_init() { createField(createDefaultElement()); }

CellRows Laundry::createDefaultElement() const {
    return digitRows({
        "1111111111", "1111111111", "5252525525", "5555555555", "5511111155", "5511111155",
        "5552525255", "5555555555", "5511111155", "5511111155", "5552525255", "5555555555",
        "5511111155", "5511111155", "5552525255", "5555555555", "5511111155", "5511111155",
        "5552525255", "5115555555", "5115555115", "5555115115",
    });
}

// The name and position are copied while the old washer is still held by the vector. The final
// move goes through the reference into the vector, so the next change replaces this washer and not
// the one before. A washer without a parent is left as it is.
void Laundry::onSkin(int32_t level) {
    for (auto& washer : myWasherMCs) {
        rt::Container* place = washer->parent();
        if (!place) continue;
        auto fresh = inputlessClip(skinName("WasherLv_", level));
        fresh->name = washer->name;
        fresh->x = washer->x;
        fresh->y = washer->y;
        place->removeChild(washer.get());
        standStill(*fresh);
        place->addChild(fresh);
        washer = std::move(fresh);
    }
}

}  // namespace zelko
