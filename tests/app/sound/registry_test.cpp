/*
 * Holds the sound table against the assets and against the rules of registration. The first two
 * tests load each listed sound and check its length and, for looping music, its seam. The others
 * register made-up names on a bare MySoundManager to see which entries are kept, how their numbers
 * are bounded and what happens when the asset cannot be loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "app/sound/my_sound_manager.h"
#include "app/sound/sound_master.h"
#include "app/sound/sound_table.h"
#include "platform/base/trace.h"
#include "platform/runtime/runtime.h"
#include "platform/sound/sound_system.h"
#include "sound_fixture.h"

namespace zelko {
namespace {

TEST(SoundRegistry, EveryRegisteredSoundIsABuiltAsset) {
    rt::Runtime runtime(std::make_unique<rt::VirtualClock>());
    rt::SoundSystem system;
    testing::FakeSoundHost host;
    SoundMaster master(host);
    ASSERT_EQ(master.sm.effects().size(), 38u);
    ASSERT_EQ(master.sm.music().size(), 7u);
    std::set<std::string> assets;
    for (const SoundEntry& e : soundTable()) {
        SCOPED_TRACE(e.name);
        const MySound* s = e.music ? master.sm.bgm(e.name) : master.sm.se(e.name);
        ASSERT_NE(s, nullptr);
        // insert() reports false for an asset seen before, so two entries may not share one.
        EXPECT_TRUE(assets.insert(e.asset).second);
        auto data = system.sound(s->asset);
        ASSERT_GT(data->frames(), 0);
        double ms = data->durationMs();
        if (!e.music) {
            EXPECT_LT(ms, 6000);
        } else if (e.plays == 1) {
            EXPECT_GT(ms, 5000);
        } else {
            EXPECT_GE(ms, 16000);
            EXPECT_LE(ms, 40000);
        }
        // The start offset has to lie inside the sound, or there would be nothing left to play.
        EXPECT_GT(ms, s->startTime);
    }
}

// A looping music plays on from its start offset after its last frame; a step there clicks once
// per loop.
TEST(SoundRegistry, LoopingMusicWrapsToItsStartOffsetWithoutAStep) {
    rt::Runtime runtime(std::make_unique<rt::VirtualClock>());
    rt::SoundSystem system;
    for (const SoundEntry& e : soundTable()) {
        if (!e.music || e.plays == 1) continue;
        SCOPED_TRACE(e.name);
        auto data = system.sound(e.asset);
        const int ch = data->channels;
        const auto last = data->frames() - 1;
        // Converts the offset to a frame index: 60 ms at 44100 frames per second is frame 2646.
        const auto loopStart = std::llround(e.startMs * data->sampleRate / 1000);
        for (int c = 0; c < ch; ++c) {
            // Samples of the channels are interleaved, so frame f of channel c is at f * ch + c.
            // The difference is the jump heard when the last frame is followed by the loop's
            // first.
            const float step = (data->samples[static_cast<size_t>(last * ch + c)] -
                                data->samples[static_cast<size_t>(loopStart * ch + c)]) /
                               rt::SoundData::kFullScale;
            EXPECT_LT(std::fabs(step), 0.01f) << "channel " << c;
        }
    }
}

TEST(SoundRegistry, RegistrationIgnoresEmptyAndTakenNamesAndBoundsItsNumbers) {
    rt::Runtime runtime(std::make_unique<rt::VirtualClock>());
    rt::SoundSystem system;
    testing::FakeSoundHost host;
    MySoundManager m(host);
    m.addSE("", "A", 0, 1, 1);
    m.addSE("a", "A", 0, 1, 1);
    // The name is taken, so the first entry stays, with asset "A" and its own volume.
    m.addSE("a", "B", 0, 1, 2);
    // Both numbers are out of range: a volume of 3.0 is cut to 2.5, and 0 plays become 1, as do
    // the -5 below.
    m.addSE("loud", "L", 0, 0, 3.0);
    m.addBGM("a", "M", 0, -5, 1);  // the other table may use the name
    ASSERT_EQ(m.effects().size(), 2u);
    EXPECT_EQ(m.se("a")->asset, "A");
    EXPECT_DOUBLE_EQ(m.se("loud")->defVol, 2.5);
    EXPECT_EQ(m.se("loud")->loops, 1);
    EXPECT_EQ(m.bgm("a")->loops, 1);
    // Unknown names play nothing and load nothing.
    m.playSE("nothing");
    m.playBGM("nothing");
    EXPECT_EQ(system.playingCount(), 0u);
    EXPECT_EQ(m.nowBGM(), "");
}

TEST(SoundRegistry, AMissingSoundIsTracedAndPlaysNothing) {
    rt::Runtime runtime(std::make_unique<rt::VirtualClock>());
    rt::SoundSystem system;
    testing::FakeSoundHost host;
    MySoundManager m(host);
    m.addSE("ghost", "NoSuchSound", 0, 1, 1);
    std::vector<std::string> lines;
    auto previous = rt::setTraceSink([&](std::string_view l) { lines.emplace_back(l); });
    m.playSE("ghost");
    // Put back before the checks, since the sink refers to the local `lines` and must not outlive
    // it.
    rt::setTraceSink(previous);
    EXPECT_EQ(m.se("ghost")->playFlg, 0);
    EXPECT_EQ(system.playingCount(), 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NoSuchSound"), std::string::npos);
}

}  // namespace
}  // namespace zelko
