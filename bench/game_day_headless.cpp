// A whole game day of the real game run headless as fast as the clock allows, from the plan's
// decision to 17:00, against the real time the same frames take at 24 a second; its prison is
// the busiest one (every slot built, the full day's population).
#include <benchmark/benchmark.h>

#include <chrono>

#include "headless_play.h"

namespace {

void BM_GameDayHeadless(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::HeadlessPlay play(20261227, "busiest_prison.json");
        if (!play.startDay()) {
            state.SkipWithError("the day did not start");
            return;
        }
        const int64_t from = play.runtime.frameCount();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const bool ended = play.runUntil(17, 0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        if (!ended) {
            state.SkipWithError("the day did not reach 17:00");
            return;
        }
        const double frames = static_cast<double>(play.runtime.frameCount() - from);
        state.counters["day_frames"] = frames;
        state.counters["x_real_time"] = frames / 24.0 / seconds;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameDayHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
