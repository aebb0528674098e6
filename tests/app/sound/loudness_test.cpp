#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/sound/sound_table.h"
#include "platform/assets/asset_library.h"
#include "platform/sound/mixer.h"
#include "platform/sound/sound_data.h"

namespace zelko {
namespace {

struct Loaded {
    const SoundEntry* entry;
    std::shared_ptr<const rt::SoundData> data;
    double loudness;  // peak sample times the registered volume
};

Loaded load(const SoundEntry& e) {
    auto data = rt::loadWav(rt::AssetLibrary::instance().soundPath(e.asset), e.asset);
    float peak = 0;
    for (int16_t s : data->samples) peak = std::max(peak, std::fabs(s / rt::SoundData::kFullScale));
    return {&e, data, peak * e.volume};
}

// The game's own sounds at their registered volumes: the title music (as the first tap on
// the opening hears it) under the five loudest effects, all started at once.
TEST(Loudness, TheTitleMusicUnderTheFiveLoudestEffectsStaysBelowFullScale) {
    std::vector<Loaded> effects;
    const SoundEntry* title = nullptr;
    for (const SoundEntry& e : soundTable()) {
        if (!e.music) effects.push_back(load(e));
        else if (std::string(e.name) == "titleSound") title = &e;
    }
    ASSERT_NE(title, nullptr);
    std::sort(effects.begin(), effects.end(), [](const Loaded& a, const Loaded& b) { return a.loudness > b.loudness; });
    const Loaded music = load(*title);

    double sumOfPeaks = music.loudness;
    rt::Mixer mixer;
    mixer.start(music.data, title->startMs, title->plays, static_cast<float>(title->volume));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(effects[i].entry->name);
        mixer.start(effects[i].data, 0, 1, static_cast<float>(effects[i].entry->volume));
        sumOfPeaks += effects[i].loudness;
    }
    ASSERT_GT(sumOfPeaks, 1.0);  // unlimited, this could clip

    std::vector<int16_t> out(2 * 1024);
    int peak = 0;
    for (int block = 0; block < 2 * 44100 / 1024; ++block) {
        mixer.render(out.data(), 1024);
        for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_LT(peak, 32767);
    EXPECT_LE(peak, std::lrint(rt::Mixer::kCeiling * 32767) + 1);
}

}  // namespace
}  // namespace zelko
