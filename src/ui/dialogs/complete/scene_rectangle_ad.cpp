/*
 * Passes the dialogs' ad calls straight to the wrapped slot, which is held by reference and must
 * outlive this adapter.
 */
#include "ui/dialogs/complete/scene_rectangle_ad.h"

#include "services/ads/ad.h"

namespace zelko {

void SceneRectangleAd::_reload() { slot_._reload(); }
void SceneRectangleAd::_set_location(double x, double y, double width, double height) {
    slot_._set_location(x, y, width, height);
}
void SceneRectangleAd::_start() { slot_._start(); }
void SceneRectangleAd::_stop() { slot_._stop(); }

}  // namespace zelko
