/*
 * Forwards each call of the request interface to the game scene's method of the same name. It
 * keeps only a reference, so the scene must outlive it.
 */
#include "ui/dialogs/request/scene_request_host.h"

#include "scene/game/game_scene.h"

namespace zelko {

ThreadCapture& SceneRequestHost::popupHolder() { return scene_.popupHolder(); }
void SceneRequestHost::call_easyDialog(std::shared_ptr<SimpleMission> request) { scene_.call_easyDialog(request); }
void SceneRequestHost::added_buildMission(std::shared_ptr<MissionData> mission) { scene_.added_buildMission(mission); }
void SceneRequestHost::close_talkyMC() { scene_.close_talkyMC(); }
void SceneRequestHost::simpleMissionYes(std::shared_ptr<SimpleMission> request) { scene_.simpleMissionYes(request); }
void SceneRequestHost::simpleMissionNo() { scene_.simpleMissionNo(); }

}  // namespace zelko
