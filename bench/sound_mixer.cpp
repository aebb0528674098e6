// The audio thread's cost: one device buffer of 1024 stereo frames with a music track and
// five effects, the most the player lets sound at once.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/sound/mixer.h"

namespace {

std::shared_ptr<const rt::SoundData> tone(int channels, int rate, double seconds) {
    auto d = std::make_shared<rt::SoundData>();
    d->sampleRate = rate;
    d->channels = channels;
    auto frames = static_cast<size_t>(seconds * rate);
    d->samples.resize(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < d->samples.size(); ++i)
        d->samples[i] = static_cast<int16_t>(0.3f * rt::SoundData::kFullScale * std::sin(0.01f * static_cast<float>(i)));
    return d;
}

void BM_MixerRenderBuffer(benchmark::State& state) {
    rt::Mixer mixer;
    mixer.start(tone(2, 44100, 30), 0, 30000, 1.0f);
    for (int i = 0; i < 5; ++i) mixer.start(tone(1, 22050, 30), 0, 30000, 2.0f);
    std::vector<int16_t> out(2 * 1024);
    for (auto _ : state) {
        mixer.render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixerRenderBuffer);

}  // namespace
