#include "app/scenes/stand_in_game_scene.h"

#include "platform/assets/asset_library.h"

namespace zelko {

StandInGameScene::StandInGameScene() : clip(rt::AssetLibrary::instance().createClip("StandInGameScene")) {
    clip->name = "game";
}

}  // namespace zelko
