#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main/main.h"
#include "app/scenes/title_scene.h"
#include "data/store/my_file_object.h"
#include "data/store/store_process.h"
#include "platform/base/trace.h"
#include "platform/browser/browser.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/sound/sound_system.h"
#include "platform/storage/temp_dir.h"
#include "platform/time/clock.h"
#include "support/fakes/scene/blank_game_scene.h"
#include "support/fakes/scene/overlay_scene.h"
#include "support/fakes/services/fake_service_factory.h"

namespace zelko::testing {

// A storage directory, a headless runtime at 24 frames a second, the null sound device and
// recording services; start() is one launch of the app, restart() the next on the same
// directory. Its game scene is blank until a test sets another factory.
class MainTest : public ::testing::Test {
protected:
    rt::testing::TempDir tmp;
    std::unique_ptr<rt::HeadlessRuntime> runtime = std::make_unique<rt::HeadlessRuntime>();
    std::optional<rt::SoundSystem> soundSystem{std::in_place};
    std::optional<StoreProcess> process;
    std::unique_ptr<FakeServiceFactory> services = std::make_unique<FakeServiceFactory>();
    std::shared_ptr<Main> main;
    std::vector<std::string> flushes;
    std::vector<std::string> opened;
    MainSettings settings{{"http", "127.0.0.1:8931"}, {"http", "127.0.0.1:8932"}, {"http", "127.0.0.1:8933"}};

    void SetUp() override {
        rt::setTraceSink([this](std::string_view line) {
            constexpr std::string_view prefix = "Main: flush after ";
            if (line.substr(0, prefix.size()) == prefix) flushes.emplace_back(line.substr(prefix.size()));
        });
        rt::setUrlOpener([this](const std::string& u) {
            opened.push_back(u);
            return true;
        });
    }
    void TearDown() override {
        quit();
        rt::setTraceSink({});
        rt::setUrlOpener({});
    }

    Main& start() {
        if (!process) process.emplace(tmp.path());
        main = Main::create(*runtime, *services, settings);
        main->gameSceneFactory = [](Main&) { return std::make_unique<BlankGameScene>(); };
        return *main;
    }
    // Ends this run without its exit event (the process is killed).
    void quit() {
        if (main) main->removeFromParent();
        main.reset();
        process.reset();
    }
    // The next launch: a new runtime, store process and services on the same directory.
    Main& restart() {
        quit();
        soundSystem.reset();
        runtime.reset();
        runtime = std::make_unique<rt::HeadlessRuntime>();
        soundSystem.emplace();
        services = std::make_unique<FakeServiceFactory>();
        flushes.clear();
        return start();
    }
    // Runs frames until the loading gate has started the scene.
    void untilStarted() {
        for (int i = 0; i < 100 && main->gateRunning(); ++i) runtime->stepFrames(1);
        ASSERT_FALSE(main->gateRunning());
    }
    // start(), then the switch to a game scene that logs the save overlay's calls; the log is
    // cleared.
    void startOnOverlayScene() {
        start();
        untilStarted();
        main->gameSceneFactory = [this](Main&) { return std::make_unique<OverlayScene>(services->log); };
        main->toGame();
        untilStarted();
        services->log.clear();
    }
    // Time passes while away (the frame rate is 0 while suspended).
    void away(int64_t seconds) {
        runtime->advanceMs(static_cast<double>(seconds) * 1000);
    }
    const rt::Value* key(const char* k) const { return main->so->data.get(k); }
    double num(const char* k) const {
        const rt::Value* v = key(k);
        return v && v->isNumber() ? v->asNumber() : -1;
    }
};

}  // namespace zelko::testing
