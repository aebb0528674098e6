#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/clip.h"
#include "platform/runtime/runtime.h"
#include "platform/time/clock.h"
#include "support/fakes/hud/fake_buying_host.h"
#include "ui/hud/buying/menu_buying.h"
#include "ui/hud/menu/menu_fixture.h"

namespace zelko::testing {

// The menu with its actions over the scene's player commands; every frame runs
// the menu's loop, as the game scene's frame step does.
class BuyingTest : public MenuTest {
protected:
    std::unique_ptr<FakeBuyingHost> commands;
    std::unique_ptr<MenuBuying> buying;
    rt::Subscription loop_;

    void SetUp() override {
        MenuTest::SetUp();
        commands = std::make_unique<FakeBuyingHost>(host->log, *save);
        buying = std::make_unique<MenuBuying>(*menu, *host, *commands);
        loop_ = runtime.frames().listen(rt::kEnterFrame, [this](rt::Event&) { menu->play_loop(); });
    }
    void TearDown() override {
        loop_.remove();
        buying.reset();
        commands.reset();
        MenuTest::TearDown();
    }

    int64_t now() { return static_cast<int64_t>(std::floor(runtime.clock().nowMs())); }
    rt::Point centre(const std::string& path) {
        rt::Rect b = at(path).getBounds(&runtime.stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // A touch on the detail box's button ("buy_btn" or "dec_btn").
    void press(const std::string& button) { runtime.pressAt(centre("detailBox." + button)); }
    void release(const std::string& button) { runtime.releaseAt(centre("detailBox." + button)); }
    void tapFor(const std::string& button, double ms) {
        press(button);
        runtime.advanceMs(ms);
        release(button);
    }
    int sounds(const std::string& effect) const { return host->log.count("se." + effect); }
};

}  // namespace zelko::testing
