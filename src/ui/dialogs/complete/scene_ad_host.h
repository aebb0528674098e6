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
    void notify_extendedClose() override;

private:
    GameScene& scene_;
    SceneRectangleAd ad_;
};

}  // namespace zelko
