#pragma once
#include <memory>

#include "app/scenes/scene.h"
#include "platform/display/clip.h"

namespace zelko {

// Shown by the switch to the game until the real game scene exists; it says on screen that it
// is a stand-in.
class StandInGameScene final : public GameSceneBase {
public:
    StandInGameScene();
    rt::DisplayObject& view() override { return *clip; }
    bool _start() override { return true; }
    void _remove() override {}

    std::shared_ptr<rt::Clip> clip;
};

}  // namespace zelko
