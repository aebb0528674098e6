#pragma once
#include <memory>

#include "app/scenes/scene.h"
#include "platform/display/clip.h"

namespace zelko::testing {

// A game scene that shows an empty clip named "game" and starts at once, for tests of the
// entry object's switching.
class BlankGameScene final : public GameSceneBase {
public:
    BlankGameScene() { clip->name = "game"; }
    rt::DisplayObject& view() override { return *clip; }
    bool _start() override { return true; }
    void _remove() override {}

    std::shared_ptr<rt::Clip> clip = std::make_shared<rt::Clip>();
};

}  // namespace zelko::testing
