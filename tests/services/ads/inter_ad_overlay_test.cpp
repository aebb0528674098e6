#include "services/ads/inter_ad_overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main/main_fixture.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "services/ads/real_clip_services.h"

namespace zelko::testing {
namespace {

using Calls = std::vector<std::string>;

// The entry object on a game scene with the real save overlay.
struct SaveOverlayTest : MainTest {
    RealClipServices* real = nullptr;

    void launch(bool realSlots = false) {
        auto s = std::make_unique<RealClipServices>(realSlots);
        real = s.get();
        services = std::move(s);
        startOnOverlayScene();
    }
    InterAdOverlay& overlay() { return *real->saveOverlay; }
    bool onTop() { return main->getChildAt(main->numChildren() - 1) == &overlay().view(); }
    const std::string kClose = "main.interAdMC.close_btn";
};

TEST(SaveOverlayArt, HasEveryPieceTheEntryObjectDrives) {
    auto& art = rt::AssetLibrary::instance();
    EXPECT_EQ(art.missing({"InterAdMC:_design", "InterAdMC:_fukkiDesign._navi", "InterAdMC:_fukkiDesign._serifu",
                           "InterAdMC:_saveDesign._navi", "InterAdMC:_saveDesign._serifu", "InterAdMC:_gauge.koumoku_txt",
                           "InterAdMC:_gauge.percent_txt", "InterAdMC:_gauge._masker", "InterAdMC:close_btn",
                           "InterAdMC:ad_dummy", "InterLoadMC:_mc._effectMC"}),
              std::vector<std::string>{});
    auto clip = art.createClip("InterAdMC");
    for (const char* design : {"_saveDesign", "_fukkiDesign"}) {
        SCOPED_TRACE(design);
        auto* navi = clip->findAs<rt::Clip>(std::string(design) + "._navi");
        EXPECT_NO_THROW(navi->gotoAndStop("sleepFrame"));
        EXPECT_EQ(clip->findAs<rt::Clip>(std::string(design) + "._serifu")->totalFrames(), 2);
    }
    EXPECT_DOUBLE_EQ(clip->find("_gauge._masker")->width(), 553);
    EXPECT_EQ(clip->find("ad_dummy")->getBounds(clip.get()), (rt::Rect{20, 320, 600, 500}));
    EXPECT_EQ(art.createClip("InterLoadMC")->totalFrames(), 36);
}

// Opening closes the other-apps overlay whether it is open or not, the full-screen ad only
// when it is up, suspends the slots and starts the 600 by 500 one; a second opening only
// closes and suspends.
TEST_F(SaveOverlayTest, OpensOnTopAfterClosingTheOtherOverlaysAndSuspendingTheSlots) {
    launch();
    services->zengamen->_start();
    services->log.clear();
    EXPECT_TRUE(overlay()._start());
    EXPECT_EQ(services->log.calls, (Calls{"appjisha.close 0", "zengamen.close 0", "fotter._chudan", "600_500._chudan",
                                          "450_375._chudan", "300_250._chudan", "600_500._start"}));
    EXPECT_TRUE(overlay().view().visible);
    EXPECT_EQ(overlay().dispFlg, 1);
    EXPECT_TRUE(onTop());
    EXPECT_FALSE(overlay().view().find("ad_dummy")->visible);

    services->log.clear();
    EXPECT_FALSE(overlay()._start());
    EXPECT_EQ(services->log.calls, (Calls{"appjisha.close 0", "fotter._chudan", "600_500._chudan", "450_375._chudan",
                                          "300_250._chudan"}));
}

// The close button takes the release only once the gauge is full; its close stops the slot,
// suspends the slots and hands back through the entry object to the scene.
TEST_F(SaveOverlayTest, TheCloseButtonAppearsAtFullAndItsReleaseHandsBack) {
    launch();
    services->ad("fotter").complete = true;
    main->houchiPopStart(3);
    runtime->stepFrames(99);
    EXPECT_FALSE(runtime->visible(kClose));
    runtime->stepFrames(1);
    ASSERT_TRUE(runtime->visible(kClose));
    services->log.clear();
    ASSERT_TRUE(runtime->tap(kClose));
    EXPECT_FALSE(overlay().isOpen());
    EXPECT_FALSE(overlay().view().visible);
    EXPECT_EQ(services->log.calls, (Calls{"600_500._stop", "fotter._chudan", "600_500._chudan", "450_375._chudan",
                                          "300_250._chudan", "scene.close_interAd"}));
}

// A return to the title after a long absence closes an open save overlay without its
// hand-back: the new title is not covered by it and the old day is not finished through it.
TEST_F(SaveOverlayTest, ALongAbsenceClosesItSilentlyUnderTheNewTitle) {
    launch();
    services->ad("fotter").complete = true;
    main->houchiPopStart(3);
    runtime->stepFrames(30);
    runtime->sendDeactivate();
    runtime->advanceMs(900 * 1000);
    services->log.clear();
    runtime->sendActivate();
    ASSERT_NE(main->titleScene, nullptr);
    EXPECT_FALSE(overlay().isOpen());
    EXPECT_FALSE(overlay().view().visible);
    EXPECT_TRUE(services->log.has("600_500._stop"));
    EXPECT_FALSE(services->log.has("scene.close_interAd"));
    EXPECT_FALSE(services->log.has("create interLoadMC"));
    runtime->stepFrames(120);
    EXPECT_EQ(main->dummy_percent, 30) << "the gauge stopped with it";
    EXPECT_FALSE(overlay().view().visible);
}

// The 600 by 500 slot is laid on the overlay's ad rectangle: a good page shows at once, a
// first page shows when it completes.
TEST_F(SaveOverlayTest, TheSlotShowsOnTheAdRectangle) {
    const rt::WebViewport kRect{20, 320, 600, 500};
    for (bool goodBefore : {true, false}) {
        SCOPED_TRACE(goodBefore ? "good before" : "first page");
        launch(true);
        AdSlot& slot = *real->slots[1];
        if (goodBefore) {
            slot._set(0, 0, 600, 500);
            real->page(1).finish("ad");
            ASSERT_TRUE(slot.is_conmplete());
        }
        ASSERT_TRUE(overlay()._start());
        if (!goodBefore) {
            EXPECT_NE(real->page(1).viewport(), kRect);
            real->page(1).finish("ad");
        }
        EXPECT_EQ(real->page(1).viewport(), kRect);
        overlay().closeSilently();
        EXPECT_NE(real->page(1).viewport(), kRect);
        quit();
    }
}

}  // namespace
}  // namespace zelko::testing
