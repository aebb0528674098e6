/*
 * Steps a rank-up clip frame by frame in a headless runtime and checks that it hides, stops and
 * reports its end to the host once, on the twentieth step. Each linkage name runs with a willing
 * and a failing host, on a fresh runtime, host and clip.
 */
#include "field/objects/rank_up_clip.h"

#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "platform/runtime/headless_runtime.h"
#include "support/fakes/field/fake_rank_up_host.h"

namespace zelko::testing {
namespace {

TEST(RankUpClip, EndsItselfOnFrameTwentyAndTellsItsParentEvenWhenThatFails) {
    for (const char* linkage :
         {"RankUPMC", "RankUP_Bath", "RankUP_Ground", "RankUP_Shokudo", "RankUP_Factory1", "RankUP_Factory2"}) {
        for (bool fail : {false, true}) {
            rt::HeadlessRuntime runtime;
            FakeRankUpHost host;
            host.fail = fail;
            auto clip = makeRankUpClip(linkage, host);
            EXPECT_EQ(clip->totalFrames(), 20) << linkage;
            EXPECT_FALSE(clip->mouseEnabled || clip->mouseChildren) << linkage;
            runtime.stage().addChild(clip);
            runtime.stepFrames(19);
            EXPECT_EQ(host.ends, 0) << linkage;
            EXPECT_TRUE(clip->visible);
            runtime.stepFrames(1);
            EXPECT_EQ(host.ends, 1) << linkage;
            EXPECT_FALSE(clip->visible);
            EXPECT_FALSE(clip->isPlaying());
            EXPECT_EQ(clip->currentFrame(), 20);
            // Thirty more steps outlast another 20-frame run, so a clip that looped would report a
            // second end.
            runtime.stepFrames(30);
            EXPECT_EQ(host.ends, 1) << linkage;
        }
    }
}

}  // namespace
}  // namespace zelko::testing
