#pragma once
#include <memory>

#include "app/scenes/scene.h"
#include "platform/display/clip.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// A game scene for the entry object's ad tests: it starts at once and logs the save overlay's
// calls as "scene.open_interAd" and "scene.close_interAd".
class OverlayScene final : public GameSceneBase {
public:
    explicit OverlayScene(CallLog& log) : log_(log) {}
    rt::DisplayObject& view() override { return *view_; }
    bool _start() override { return true; }
    void _remove() override {}
    void open_interAd() override { log_.add("scene.open_interAd"); }
    void close_interAd() override { log_.add("scene.close_interAd"); }

private:
    CallLog& log_;
    std::shared_ptr<rt::Clip> view_ = std::make_shared<rt::Clip>();
};

}  // namespace zelko::testing
