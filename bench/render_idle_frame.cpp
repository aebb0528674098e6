// What a still screen costs the desktop loop each frame: the game's own frame on the screen
// after the title, plus the check that finds nothing to draw; against the same frame drawn
// again into a software surface, as the loop did before it compared what shows.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/main/main.h"
#include "platform/base/trace.h"
#include "platform/browser/browser.h"
#include "platform/display/drawn_state.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/sdl/ttf_text_metrics.h"
#include "platform/sound/sound_system.h"
#include "services/offline/offline_services.h"
#include "software_target.h"

namespace {

namespace fs = std::filesystem;

// The game on a headless runtime, past the opening and the title, on a store of its own.
struct StillGame {
    fs::path data;
    rt::HeadlessRuntime runtime;
    rt::SoundSystem sound;
    zelko::OfflineServices services;
    std::shared_ptr<zelko::Main> game;

    StillGame() {
        std::string tmpl = (fs::temp_directory_path() / "zelko-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) data = tmpl;
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        rt::setTraceSink([](std::string_view) {});
        rt::setUrlOpener([](const std::string&) { return true; });
        rt::sdl::TtfTextMetrics::installJapanese();
        game = zelko::Main::create(runtime, services);
        for (int i = 0; i < 100 && game->gateRunning(); ++i) runtime.stepFrames(1);
        for (int i = 0; i < 400 && !runtime.visible("main.title.tap_start"); ++i) {
            runtime.stepFrames(1);
            runtime.tap("main.title.openning");
        }
        runtime.tapAt({320, 600});
        for (int i = 0; i < 400 && !(runtime.visible("main.game") && !runtime.visible("main.loading")); ++i)
            runtime.stepFrames(1);
        runtime.stepFrames(48);
    }
    ~StillGame() {
        game->removeFromParent();
        game.reset();
        rt::setTraceSink({});
        rt::setUrlOpener({});
        std::error_code ec;
        if (!data.empty()) fs::remove_all(data, ec);
    }
};

void BM_StillFrameChecked(benchmark::State& state) {
    StillGame g;
    uint64_t drawn = rt::drawnState(g.runtime.stage());
    int64_t draws = 0;
    for (auto _ : state) {
        g.runtime.stepFrames(1);
        const uint64_t now = rt::drawnState(g.runtime.stage());
        if (now != drawn) ++draws, drawn = now;
    }
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}

void BM_StillFrameDrawn(benchmark::State& state) {
    StillGame g;
    bench::SoftwareTarget frame;
    for (auto _ : state) {
        g.runtime.stepFrames(1);
        frame.draw(g.runtime.stage());
    }
}

}  // namespace

BENCHMARK(BM_StillFrameChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillFrameDrawn)->Unit(benchmark::kMicrosecond);
