#pragma once
#include "ui/dialogs/complete/scene_rectangle_ad.h"
#include "ui/dialogs/levelup/levelup_host.h"

namespace zelko {

class GameScene;
class Main;

// The game scene as the level-up dialog sees it, with the entry object's 300 by 250 slot.
class SceneLevelupHost final : public LevelupHost {
public:
    SceneLevelupHost(Main& main, GameScene& scene);

    ThreadCapture& popupHolder() override;
    bool isNight() const override;
    bool isPause() const override;
    void pauseON() override;
    void pauseOFF() override;
    RectangleAd& rectangleAd() override { return ad_; }

private:
    GameScene& scene_;
    SceneRectangleAd ad_;
};

}  // namespace zelko
