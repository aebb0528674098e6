/*
 * Runs the real entry object with its real ad classes while each request and page fails, and
 * checks where the footer slot and the two full-screen overlays end up. Frames must be stepped
 * after each start, since the failure arrives through the runtime and not inside the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/main/main.h"
#include "platform/sound/sound_system.h"
#include "services/ads/ad_slot.h"
#include "services/ads/appjisha_overlay.h"
#include "services/ads/zengamen_overlay.h"
#include "services/app_server/service_fixture.h"
#include "services/online/network_services.h"

namespace zelko::testing {
namespace {

// The desktop program's ads under the entry object: its web view has no engine, so every page
// fails.
struct DesktopAdsTest : ::testing::Test, ServiceFixture {
    std::optional<rt::SoundSystem> sound{std::in_place};
    NetworkServices services{http, runtime};
    std::shared_ptr<Main> main;

    // The body runs before the members are destroyed, so the entry object leaves its parent while
    // the services it was created with still exist. main is null if a test ends before creating
    // it.
    ~DesktopAdsTest() override {
        if (main) main->removeFromParent();
    }
    // The reference cast throws std::bad_cast if the entry object holds another kind of slot.
    AdSlot& footer() { return dynamic_cast<AdSlot&>(*main->ad_fotter); }
};

TEST_F(DesktopAdsTest, EveryPageFailsSoNoSlotShowsAndTheFullScreenAdStaysAway) {
    http.answerAll("", rt::HttpResult::ioError("offline"));
    main = Main::create(runtime, services);
    runtime.stepFrames(10);
    auto& zengamen = dynamic_cast<ZengamenOverlay&>(*main->ad_zengamen);
    zengamen._start();
    runtime.stepFrames(2);
    // The failed full-screen ad closes itself, unlike the other-apps overlay below, which waits
    // for call_stop.
    EXPECT_EQ(zengamen.stat, 9);
    EXPECT_EQ(zengamen.adZengamen().StartFlg(), 0);
    EXPECT_EQ(zengamen.view().x, -3000);

    EXPECT_EQ(footer().ngFlg, 1);
    ASSERT_NE(footer().view(), nullptr);
    EXPECT_EQ(footer().view()->viewport().y, -1000) << "parked when the slots came back after the failure";
    footer()._start();
    runtime.stepFrames(2);
    EXPECT_EQ(footer().view()->viewport().y, -2000) << "a started slot with a failed page stays hidden";
    EXPECT_FALSE(footer().is_conmplete());

    auto& jisha = dynamic_cast<AppjishaOverlay&>(*main->ad_appJisha);
    jisha._start();
    runtime.stepFrames(2);
    EXPECT_EQ(jisha.stat, 9);
    EXPECT_EQ(jisha.view().x, 0) << "a failed page leaves it open for the player to close";
    jisha.call_stop(0);
    EXPECT_EQ(jisha.view().x, -3000);
    EXPECT_EQ(jisha.adZengamen().StartFlg(), 0);
}

}  // namespace
}  // namespace zelko::testing
