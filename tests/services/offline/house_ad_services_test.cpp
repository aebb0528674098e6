/*
 * Plays the entry object through one house interstitial on a headless runtime: too early, then
 * due, then suspended and resumed. The test moves the clock and the frames itself, and reads the
 * result from the flags of Main.
 */
#include "services/offline/house_ad_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/main/main.h"
#include "data/state/savedata.h"
#include "data/store/store_process.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/sound/sound_system.h"
#include "platform/storage/temp_dir.h"

namespace zelko {
namespace {

// The entry object on the house ads: the review latch opens from the footer's page and the
// transition's interstitial plays, suspending the game for its length.
TEST(HouseAdServices, OpenTheLatchAndPlayAnInterstitialThatSuspendsTheGame) {
    rt::testing::TempDir tmp;
    rt::HeadlessRuntime runtime;
    rt::SoundSystem sound;
    StoreProcess process(tmp.path());
    HouseAdServices services(runtime);
    auto main = Main::create(runtime, services);
    runtime.stepFrames(24);
    EXPECT_TRUE(main->sinsaCheck());

    main->_save->setMyLv(4);
    EXPECT_FALSE(main->interLoadPlay()) << "not due in the first two minutes";
    // Just past the two-minute wait, 121 s after the check above.
    runtime.advanceMs(121 * 1000);
    ASSERT_TRUE(main->interLoadPlay());
    bool suspended = false;
    // Capped at 200 frames, so an ad that does not end fails the checks below instead of hanging
    // the test.
    for (int i = 0; i < 200 && main->_isInterAdPlaying; ++i) {
        runtime.stepFrames(1);
        if (main->chudanFlg == 1) {
            suspended = true;
            EXPECT_EQ(main->interLoadMC->view().currentFrame(), 11);
            // Moves the clock 2 s on each suspended pass, so the ad's length goes by in few
            // frames.
            runtime.advanceMs(2000);
        }
    }
    EXPECT_TRUE(suspended);
    EXPECT_EQ(main->chudanFlg, 0);
    EXPECT_FALSE(main->_isInterAdPlaying);
    EXPECT_FALSE(main->videoRewards->isAdTiming_Inter()) << "the next one waits two minutes again";
    main->removeFromParent();
}

}  // namespace
}  // namespace zelko
