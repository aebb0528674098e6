/*
 * Fills the entry object's scene set with two factory functions; no scene is made here.
 */
#include "game/game_scenes.h"

#include "game/game_screen_parts.h"
#include "scene/game/game_scene_entry.h"
#include "ui/dialogs/tutorial/opening_pages.h"

namespace zelko {

Main::Scenes gameScenes() { return {&GameSceneEntry::make<GameScreenParts>, &OpeningPages::make}; }

}  // namespace zelko
