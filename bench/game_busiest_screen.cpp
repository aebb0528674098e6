// The busiest screen of the real game, stepped and drawn by the software renderer: a riot at
// noon in the busiest prison (every build slot built, 40 prisoners and 15 guards on the field,
// fires and blood), with the camera as the day leaves it (argument 0) or zoomed out as far as it
// goes, the whole field in view (1). Each iteration is one runtime frame and its drawing; the
// median and the 99th percentile go with the result. A seed whose riot runs from 10:30 for two
// hours is looked for first.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "headless_play.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/renderer.h"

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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    std::vector<double> ms;
    {
        rt::sdl::Renderer renderer(target, rt::sdl::FontSet::japanese());
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            play->runtime.stepFrames(1);
            renderer.drawFrame(play->runtime.stage());
            SDL_RenderFlush(target);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
    state.counters["p50_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["rioting"] = play->scene()->isBoudou() ? 1 : 0;
}
BENCHMARK(BM_BusiestScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(100)->Arg(0)->Arg(1);

// The slowest frame from the plan's decision until the day's clock runs, drawing included:
// the day start places the 55 people, pays, saves and switches the music.
void BM_DayStartFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    std::vector<double> slowest;
    {
        rt::sdl::Renderer renderer(target, rt::sdl::FontSet::japanese());
        for (auto _ : state) {
            state.PauseTiming();
            bench::HeadlessPlay play(1, "busiest_prison.json");
            if (!play.toPlan()) {
                state.SkipWithError("the plan screen did not come");
                break;
            }
            play.decide();
            double most = 0;
            for (int i = 0; i < 600 && !play.dayRuns(0); ++i) {
                const auto t0 = std::chrono::steady_clock::now();
                play.runtime.stepFrames(1);
                renderer.drawFrame(play.runtime.stage());
                SDL_RenderFlush(target);
                most = std::max(most, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
            slowest.push_back(most);
            state.ResumeTiming();
        }
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
    if (!slowest.empty()) state.counters["slowest_ms"] = percentile(slowest, 0.5);
}
BENCHMARK(BM_DayStartFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
