#pragma once
#include "ui/dialogs/complete/extended_host.h"
#include "ui/dialogs/complete/scene_rectangle_ad.h"

namespace zelko {

class GameScene;
class Main;

// The game scene as the mission-complete and building-complete dialogs see it, with the entry
// object's 300 by 250 slot.
class SceneAdHost final : public ExtendedHost {
public:
    SceneAdHost(Main& main, GameScene& scene);

    ThreadCapture& popupHolder() override;
    RectangleAd& rectangleAd() override { return ad_; }
    // The scene has no step of its own after a build yet; its hand-back runs the mission check.
    void notify_extendedClose() override {}

private:
    GameScene& scene_;
    SceneRectangleAd ad_;
};

}  // namespace zelko
