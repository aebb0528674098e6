#include "ui/dialogs/request/scene_request_host.h"

#include "scene/game/game_scene.h"

namespace zelko {

ThreadCapture& SceneRequestHost::popupHolder() { return scene_.popupHolder(); }

}  // namespace zelko
