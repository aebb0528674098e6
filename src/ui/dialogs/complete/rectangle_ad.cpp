/*
 * Starts the slot and shows its frame only together, decided by one readiness check.
 */
#include "ui/dialogs/complete/rectangle_ad.h"

#include "platform/display/display_object.h"

namespace zelko {

bool openRectangleBox(RectangleAd& ad, rt::DisplayObject& frame) {
    const bool ready = ad.sinsaCheck();
    if (ready) ad._start();
    frame.visible = ready;
    return ready;
}

}  // namespace zelko
