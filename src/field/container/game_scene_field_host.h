#pragma once
#include "field/container/field_scene_host.h"

namespace zelko {

class GameScene;

// The game scene as the field container's host.
class GameSceneFieldHost final : public FieldSceneHost {
public:
    explicit GameSceneFieldHost(GameScene& scene) : scene_(scene) {}

    void addDayNightObserver(DayNightObserver& observer) override;
    void removeDayNightObserver(DayNightObserver& observer) override;
    void addOrderObserver(OrderObserver& observer) override;
    void addQuickModeObserver(QuickModeObserver& observer) override;
    void addPauseObserver(PauseObserver& observer) override;
    void completeConstruct() override;
    void cacheEnd() override;

private:
    GameScene& scene_;
};

}  // namespace zelko
