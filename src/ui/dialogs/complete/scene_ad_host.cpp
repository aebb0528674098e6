/*
 * Forwards the dialogs' requests to the game scene and wraps the main object's ad slot.
 */
#include "ui/dialogs/complete/scene_ad_host.h"

#include "app/main/main.h"
#include "scene/game/game_scene.h"

namespace zelko {

// Readiness is asked afresh each time, so the scene must outlive this object.
SceneAdHost::SceneAdHost(Main& main, GameScene& scene)
    : scene_(scene), ad_(*main.ad_300_250, [&scene] { return scene.sinsaCheck(); }) {}

ThreadCapture& SceneAdHost::popupHolder() { return scene_.popupHolder(); }

void SceneAdHost::notify_extendedClose() { scene_.notify_extendedClose(); }

}  // namespace zelko
