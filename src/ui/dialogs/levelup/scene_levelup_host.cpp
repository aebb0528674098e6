/*
 * Forwards the level-up dialog's calls to the game scene and joins them with the ad slot. The
 * scene is held by reference, also inside the ad's callback, so it must outlive this object.
 */
#include "ui/dialogs/levelup/scene_levelup_host.h"

#include "app/main/main.h"
#include "scene/game/game_scene.h"

namespace zelko {

SceneLevelupHost::SceneLevelupHost(Main& main, GameScene& scene)
    : scene_(scene), ad_(*main.ad_300_250, [&scene] { return scene.sinsaCheck(); }) {}

ThreadCapture& SceneLevelupHost::popupHolder() { return scene_.popupHolder(); }
bool SceneLevelupHost::isNight() const { return scene_.isNight(); }
bool SceneLevelupHost::isPause() const { return scene_.isPause(); }
void SceneLevelupHost::pauseON() { scene_.pauseON(); }
void SceneLevelupHost::pauseOFF() { scene_.pauseOFF(); }

}  // namespace zelko
