// The busiest screen of the real game, stepped and drawn by the software renderer: a riot at
// noon in the busiest prison (every build slot built, 40 prisoners and 15 guards on the field,
// fires and blood), with the camera as the day leaves it (argument 0) or zoomed out as far as it
// goes, the whole field in view (1). Each iteration is one runtime frame and its drawing; the
// median and the 99th percentile go with the result. A seed whose riot runs from 10:30 for two
// hours is looked for first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "headless_play.h"
#include "software_target.h"

namespace {

// A play standing before noon in the middle of a riot, or none.
std::unique_ptr<bench::HeadlessPlay> riotAtNoon() {
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        auto play = std::make_unique<bench::HeadlessPlay>(seed, "busiest_prison.json");
        if (!play->startDay()) continue;
        const zelko::RiotPlan plan = play->scene()->riotPlan();
        if (!plan.planned || plan.hour != 10 || plan.minute != 30) continue;
        if (!play->runUntil(10, 31) || play->scene()->boudouHours() != 2) continue;
        // 100 frames from 11:45 run to about 12:15, inside the riot.
        if (play->runUntil(11, 45) && play->scene()->isBoudou()) return play;
    }
    return nullptr;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

void BM_BusiestScreenFrame(benchmark::State& state) {
    auto play = riotAtNoon();
    if (!play) {
        state.SkipWithError("no seed gave a riot at noon");
        return;
    }
    if (state.range(0) == 1) {
        // As a pinch all the way out leaves it: the zoom layer at its smallest, at the top left.
        rt::DisplayObject* zoom = play->runtime.find("main.game.zoomContainer");
        zoom->scaleX = zoom->scaleY = 560 / (zoom->width() / zoom->scaleX);
        zoom->x = zoom->y = 0;
        play->scene()->field().visibleCheck();
    }
    std::vector<double> ms;
    bench::SoftwareTarget frame;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        play->runtime.stepFrames(1);
        frame.draw(play->runtime.stage());
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["p50_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["rioting"] = play->scene()->isBoudou() ? 1 : 0;
}
BENCHMARK(BM_BusiestScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(100)->Arg(0)->Arg(1);

// Every frame of the road from the plan's decision until the day's clock runs, drawing
// included: the plan screen's decide animation, then the day start, which places the 55
// people, pays, saves and switches the music. The frames of all iterations are pooled; the
// median, the 99th percentile and the worst go with the result, with the step and the drawing
// of the worst frame on their own.
void BM_DayStartFrame(benchmark::State& state) {
    std::vector<double> ms;
    double worst = 0, worstStep = 0, worstDraw = 0;
    bench::SoftwareTarget frame;
    for (auto _ : state) {
        state.PauseTiming();
        bench::HeadlessPlay play(1, "busiest_prison.json");
        if (!play.toPlan()) {
            state.SkipWithError("the plan screen did not come");
            break;
        }
        frame.draw(play.runtime.stage());
        play.decide();
        for (int i = 0; i < 600 && !play.dayRuns(0); ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            play.runtime.stepFrames(1);
            const auto t1 = std::chrono::steady_clock::now();
            frame.draw(play.runtime.stage());
            const auto t2 = std::chrono::steady_clock::now();
            const double step = std::chrono::duration<double, std::milli>(t1 - t0).count();
            const double draw = std::chrono::duration<double, std::milli>(t2 - t1).count();
            ms.push_back(step + draw);
            if (step + draw > worst) {
                worst = step + draw;
                worstStep = step;
                worstDraw = draw;
            }
        }
        state.ResumeTiming();
    }
    if (ms.empty()) return;
    state.counters["frames"] = static_cast<double>(ms.size()) / static_cast<double>(state.iterations());
    state.counters["p50_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["worst_ms"] = worst;
    state.counters["worst_step_ms"] = worstStep;
    state.counters["worst_draw_ms"] = worstDraw;
}
BENCHMARK(BM_DayStartFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
