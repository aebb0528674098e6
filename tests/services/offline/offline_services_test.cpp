#include <gtest/gtest.h>

#include <memory>

#include "app/main/main.h"
#include "app/scenes/scene.h"
#include "data/store/store_process.h"
#include "platform/base/trace.h"
#include "platform/display/container.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/sound/sound_system.h"
#include "platform/storage/temp_dir.h"
#include "services/ads/appjisha.h"
#include "services/offline/offline_services.h"

namespace zelko {
namespace {

// A game scene that counts the closes of the other-apps overlay it hears of.
class ClosesHeard final : public GameSceneBase {
public:
    explicit ClosesHeard(int& closes) : closes_(closes) {}
    rt::DisplayObject& view() override { return view_; }
    bool _start() override { return true; }
    void _remove() override {}
    void close_jisha() override { ++closes_; }

private:
    int& closes_;
    rt::Container view_;
};

// With no page to show, an opened other-apps overlay closes again at the next timer run, so
// the pause the game scene took for it ends; a close of an overlay not open tells nothing.
TEST(OfflineServices, AnOpenedOtherAppsOverlayClosesAtOnce) {
    rt::testing::TempDir tmp;
    rt::HeadlessRuntime runtime;
    rt::SoundSystem sound;
    StoreProcess process(tmp.path());
    auto oldSink = rt::setTraceSink([](std::string_view) {});
    OfflineServices services;
    auto main = Main::create(runtime, services);
    int closes = 0;
    main->gameScene = std::make_unique<ClosesHeard>(closes);
    Appjisha& overlay = *main->ad_appJisha;

    overlay._start();
    EXPECT_EQ(closes, 0);  // not from inside the opening
    runtime.advanceMs(1);
    EXPECT_EQ(closes, 1);
    overlay.call_stop(0);
    runtime.advanceMs(1);
    EXPECT_EQ(closes, 1);

    overlay._start();
    overlay.call_stop(0);  // closed before its own close comes
    runtime.advanceMs(1);
    EXPECT_EQ(closes, 2);

    main->gameScene.reset();
    main->removeFromParent();
    rt::setTraceSink(oldSink);
}

}  // namespace
}  // namespace zelko
