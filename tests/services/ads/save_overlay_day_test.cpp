#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/state/savedata.h"
#include "platform/display/clip.h"
#include "scene/game/game_scene_fixture.h"
#include "services/ads/real_clip_services.h"
#include "ui/dialogs/result/result_pop.h"

namespace zelko::testing {
namespace {

const std::string kResultClose = "main.game.result_pop.art.close_btn";
const std::string kOverlayClose = "main.interAdMC.close_btn";

// A whole day on the game scene with the real result dialog, save overlay, transition clip and
// ad slots (on scripted web views); the footer's page decides the road after the result.
struct SaveOverlayDayTest : GameSceneTest {
    RealClipServices* real = nullptr;
    std::shared_ptr<ResultPop> result;

    // A day at level 4 with an interstitial ready and due, run to its result's close button.
    void toResult(bool footerGood) {
        auto s = std::make_unique<RealClipServices>(true);
        real = s.get();
        services = std::move(s);
        onParts = [this](FakeSceneParts& p) { p.realResult = result = std::make_shared<ResultPop>(); };
        start();
        untilStarted();
        if (footerGood) real->page(0).finish("ad");
        else real->page(0).fail();
        startDay();
        main->_save->setMyLv(4);
        services->video.available = services->video.timing = true;
        tickUntil(17, 0);
        for (int i = 0; i < 200 && scene->chapters().dayEnd().visible; ++i) runtime->stepFrames(1);
        ASSERT_EQ(scene->myThread(), result.get());
        ASSERT_EQ(result->saveInter(), !footerGood);
        for (int i = 0; i < 200 && !runtime->visible(kResultClose); ++i) runtime->stepFrames(1);
        ASSERT_TRUE(runtime->visible(kResultClose));
        services->log.clear();
    }
    // The result's one-second fade-out.
    void fadeOut() { runtime->advanceMs(ResultPop::kFadeOutMs + 50); }
    bool overlayShown() { return real->saveOverlay->view().visible; }
    bool transitionOnTop() {
        return main->interLoadMC && main->getChildAt(main->numChildren() - 1) == &main->interLoadMC->view();
    }
    // Frames until the transition clip has removed itself.
    void untilTransitionEnds() {
        for (int i = 0; i < 200 && main->interLoadMC; ++i) runtime->stepFrames(1);
        ASSERT_EQ(main->interLoadMC, nullptr);
    }
};

// The result's close fades it out into the save overlay with the day paused; the gauge fills,
// the overlay's close finishes the result, the night comes, and the transition covers the
// change and removes itself.
TEST_F(SaveOverlayDayTest, AGoodFooterPageLeadsTheResultThroughTheSaveOverlayAndTheTransitionToTheNight) {
    toResult(true);
    EXPECT_EQ(real->slots[2]->StartFlg, 1) << "the result's rectangle ad";
    ASSERT_TRUE(runtime->tap(kResultClose));
    fadeOut();
    EXPECT_FALSE(scene->isNight());
    ASSERT_TRUE(real->saveOverlay->isOpen());
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(main->getChildAt(main->numChildren() - 1), &real->saveOverlay->view());
    EXPECT_TRUE(scene->isPause());
    EXPECT_EQ(scene->myThread(), result.get()) << "the result waits in front, transparent";
    EXPECT_EQ(main->sound->mainSoundFlg, 99);
    EXPECT_EQ(real->slots[1]->StartFlg, 1) << "the overlay's own slot";
    real->page(1).finish("ad");
    EXPECT_EQ(real->page(1).viewport(), (rt::WebViewport{20, 320, 600, 500}));
    EXPECT_FALSE(services->log.has("create interLoadMC"));

    for (int i = 0; i < 200 && !runtime->visible(kOverlayClose); ++i) runtime->stepFrames(1);
    ASSERT_TRUE(runtime->visible(kOverlayClose));
    ASSERT_TRUE(runtime->tap(kOverlayClose));
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(real->slots[1]->StartFlg, 0);
    EXPECT_FALSE(scene->isPause());
    EXPECT_TRUE(scene->isNight());
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_NIGHT);
    EXPECT_TRUE(transitionOnTop());
    EXPECT_TRUE(main->_isInterAdPlaying);
    untilTransitionEnds();
    EXPECT_EQ(services->log.count("video.sceneChangeInterDisp"), 2);
    EXPECT_TRUE(scene->isNight());
}

// With no footer page in the run the latch stays closed: no rectangle ad, no save overlay; the
// close asks for the transition at once and the result finishes after its fade.
TEST_F(SaveOverlayDayTest, WithoutAFooterPageTheResultGoesStraightToTheTransition) {
    toResult(false);
    EXPECT_EQ(real->slots[2]->StartFlg, 0) << "no rectangle ad";
    EXPECT_FALSE(runtime->visible("main.game.result_pop.art._animation.rectangleBox"));
    ASSERT_TRUE(runtime->tap(kResultClose));
    EXPECT_TRUE(transitionOnTop());
    EXPECT_FALSE(scene->isNight());
    fadeOut();
    EXPECT_TRUE(scene->isNight());
    EXPECT_FALSE(real->saveOverlay->isOpen());
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(main->sinsaCheck());
    untilTransitionEnds();
}

}  // namespace
}  // namespace zelko::testing
