#include "field/container/game_scene_field_host.h"

#include "scene/game/game_scene.h"

namespace zelko {

void GameSceneFieldHost::addDayNightObserver(DayNightObserver& observer) { scene_.addDayNightObserver(observer); }

void GameSceneFieldHost::removeDayNightObserver(DayNightObserver& observer) {
    scene_.removeDayNightObserver(observer);
}

void GameSceneFieldHost::addOrderObserver(OrderObserver& observer) { scene_.addOrderObserver(observer); }

void GameSceneFieldHost::addQuickModeObserver(QuickModeObserver& observer) { scene_.addQuickModeObserver(observer); }

void GameSceneFieldHost::addPauseObserver(PauseObserver& observer) { scene_.addPauseObserver(observer); }

void GameSceneFieldHost::completeConstruct() { scene_.completeConstruct(); }

void GameSceneFieldHost::cacheEnd() { scene_.cacheEnd(); }

}  // namespace zelko
