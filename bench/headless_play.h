#pragma once
// The real game driven headless for the benchmarks: a prepared store, the title tapped
// through, the night's plan decided and the day run on, with the dialogs that hold the clock
// answered. Each step says whether it got where it should.
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game/game_scenes.h"
#include "headless/headless_game.h"
#include "platform/base/trace.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/scenario/tap_targets.h"
#include "platform/sdl/ttf_text_metrics.h"
#include "platform/sound/sound_system.h"
#include "platform/value/value_json.h"
#include "scene/clock/time_keeper.h"
#include "scene/game/game_scene.h"
#include "services/offline/offline_services.h"

namespace bench {

class HeadlessPlay {
public:
    // `store` names a fixture of tests/scenarios/stores.
    HeadlessPlay(uint64_t seed, const std::string& store)
        : runtime(seed),
          folder_(std::filesystem::temp_directory_path() / ("zelko-bench-" + std::to_string(seed))),
          game_(runtime, services_, folder_, seed, zelko::gameScenes()) {
        rt::setTraceSink([](std::string_view) {});
        rt::sdl::TtfTextMetrics::installJapanese();
        std::filesystem::remove_all(folder_);
        std::ifstream in(std::string(ZELKO_STORES) + "/" + store);
        std::stringstream text;
        text << in.rdbuf();
        game_.start(rt::valueFromJson(text.str()).asObject());
    }
    ~HeadlessPlay() {
        game_.stop();
        std::filesystem::remove_all(folder_);
    }

    zelko::GameScene* scene() { return game_.scene(); }
    std::optional<rt::GameTime> clock() { return game_.gameClock(); }

    // The title tapped through to the night's standby button, and the plan decided.
    bool startDay(int food = 1, int work = 3) {
        if (!toPlan(food, work)) return false;
        decide();
        return dayRuns(600);
    }
    // The night's plan screen with the food and the work chosen.
    bool toPlan(int food = 1, int work = 3) {
        runtime.stepFrames(48);
        runtime.tapAt({320, 480});
        runtime.stepFrames(40);
        runtime.tapAt({320, 480});
        if (!until([&] { return runtime.visible("main.title.tap_start"); }, 400)) return false;
        runtime.tapAt({320, 600});
        if (!until([&] { return scene() && scene()->isConstructFinished(); }, 2000)) return false;
        runtime.stepFrames(200);  // the night's intro
        if (!runtime.tap("main.game.standbyMC.btn")) return false;
        const std::string plan = "main.game.daily_order.art.myContainer.";
        if (!until([&] { return runtime.visible(plan + "decide_btn"); }, 400)) return false;
        runtime.stepFrames(24);
        runtime.tap(plan + "foodMC.food" + std::to_string(food));
        runtime.stepFrames(6);
        runtime.tap(plan + "workMC.work" + std::to_string(work));
        runtime.stepFrames(6);
        return true;
    }
    void decide() { runtime.tap("main.game.daily_order.art.myContainer.decide_btn"); }
    // The day's clock runs within so many frames.
    bool dayRuns(int maxFrames) {
        return until([&] { return clock() && !scene()->isNight() && clock()->hour * 60 + clock()->minute > 450; },
                     maxFrames);
    }

    // Runs frames until the clock reads hour:minute or later, answering what holds it.
    bool runUntil(int32_t hour, int32_t minute, int maxFrames = 24 * 60 * 10) {
        const int64_t goal = hour * 60 + minute;
        std::optional<rt::GameTime> last;
        int still = 0;
        for (int i = 0; i < maxFrames; ++i) {
            const auto now = clock();
            if (now && now->hour * 60 + now->minute >= goal) return true;
            still = now == last ? still + 1 : 0;
            last = now;
            if (still >= 24) {
                answerDialog();
                still = 0;
            }
            runtime.stepFrames(1);
        }
        return false;
    }

    rt::HeadlessRuntime runtime;

private:
    template <class Done>
    bool until(Done done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            runtime.stepFrames(1);
        }
        return done();
    }
    // Taps the control that moves a waiting dialog on: the speech bubble, a yes, a close.
    void answerDialog() {
        const auto targets = rt::tapTargets(runtime.stage(), runtime.input(), game_.field().node);
        for (const char* name : {"touchArea", "yes_btn", "close_btn", "closeBtn", "ok_btn"}) {
            for (const auto& t : targets) {
                if (t.node->name == name) {
                    runtime.tapAt(t.point);
                    return;
                }
            }
        }
    }

    std::filesystem::path folder_;
    rt::SoundSystem sound_;
    zelko::OfflineServices services_;
    zelko::HeadlessGame game_;
};

}  // namespace bench
