// Cost of a music change as the game makes one: the next track is asked for by name, played
// and stopped, and the previous track let go, between the day's and the night's music.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/assets/asset_library.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/sound/sound_system.h"

namespace {

void BM_MusicChange(benchmark::State& state) {
    rt::HeadlessRuntime runtime;
    rt::SoundSystem sound;
    const char* tracks[] = {"DaySound", "NightSound"};
    int n = 0;
    for (auto _ : state) {
        auto channel = sound.play(sound.sound(tracks[n++ % 2]), 0, 99);
        channel->stop();
        benchmark::DoNotOptimize(channel);
    }
}
BENCHMARK(BM_MusicChange)->Unit(benchmark::kMicrosecond);

// Reading one music file from the built assets.
void BM_ReadMusicFile(benchmark::State& state) {
    const auto path = rt::AssetLibrary::instance().soundPath("NightSound");
    for (auto _ : state) benchmark::DoNotOptimize(rt::loadWav(path, "NightSound"));
}
BENCHMARK(BM_ReadMusicFile)->Unit(benchmark::kMillisecond);

}  // namespace
