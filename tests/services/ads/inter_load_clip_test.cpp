#include "services/ads/inter_load_clip.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/main/main_fixture.h"
#include "data/state/savedata.h"
#include "platform/display/clip.h"
#include "services/ads/real_clip_services.h"

namespace zelko::testing {
namespace {

struct TransitionTest : MainTest {
    void SetUp() override {
        MainTest::SetUp();
        services = std::make_unique<RealClipServices>();
        start();
        untilStarted();
        services->video.available = services->video.timing = true;
        main->_save->setMyLv(4);
    }
};

// Held 40 frames at 11 with no video coming, the clip plays out, asks once more at frame 27
// with its effect hidden, and at 36 leaves the entry object and its hold.
TEST_F(TransitionTest, PlaysOutAndRemovesItselfAtItsLastFrame) {
    ASSERT_TRUE(main->interLoadPlay());
    std::weak_ptr<InterLoadMC> made = main->interLoadMC;
    rt::Clip& clip = main->interLoadMC->view();
    rt::DisplayObject& effect = *clip.find("_mc._effectMC");
    runtime->stepFrames(8 + 39);
    EXPECT_FALSE(main->_isInterAdPlaying);
    EXPECT_EQ(clip.currentFrame(), 11);
    EXPECT_EQ(services->log.count("video.sceneChangeInterDisp"), 1);
    runtime->stepFrames(27 - 11 - 1);
    EXPECT_EQ(clip.currentFrame(), 26);
    EXPECT_TRUE(effect.visible);
    runtime->stepFrames(1);
    EXPECT_FALSE(effect.visible);
    EXPECT_EQ(services->log.count("video.sceneChangeInterDisp"), 2);
    runtime->stepFrames(36 - 27 - 1);
    EXPECT_EQ(clip.parent(), main.get());
    runtime->stepFrames(1);
    EXPECT_EQ(main->interLoadMC, nullptr);
    EXPECT_TRUE(made.expired());
    EXPECT_EQ(main->find("interLoadMC"), nullptr);

    // The next transition makes a clip of its own.
    ASSERT_TRUE(main->interLoadPlay());
    EXPECT_EQ(main->interLoadMC->view().currentFrame(), 2);
    EXPECT_EQ(services->log.count("create interLoadMC"), 2);
}

}  // namespace
}  // namespace zelko::testing
