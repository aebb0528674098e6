#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/main/main.h"
#include "game/game_scenes.h"
#include "headless/headless_game.h"
#include "platform/assets/asset_library.h"
#include "platform/base/trace.h"
#include "platform/browser/browser.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/scenario/scenario.h"
#include "platform/sdl/ttf_text_metrics.h"
#include "platform/sound/sound_system.h"
#include "platform/storage/storage_directory.h"
#include "services/offline/house_ad_services.h"
#include "services/offline/offline_services.h"

namespace {

// The store folder the driver made for itself, removed with everything in it when the run ends.
struct OwnFolder {
    std::filesystem::path path;
    ~OwnFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

// Runs the whole game on a virtual clock from a scenario file (see platform/scenario/scenario.h):
//   zelko_headless SCENARIO [--data DIR] [--seed N] [--quiet] [--house-ads]
// Shots are written relative to the working folder. The game's store lives in DIR (default: a
// new folder under the system's temporary folder, removed at the end). Every path is made
// absolute at the start, so a relative one can never fall back on the player's own store.
// --seed replaces the scenario's seed. With --house-ads every ad page loads and an
// interstitial is always ready (see HouseAdServices), so the ad roads can be driven.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 2) {
        std::cerr << "usage: zelko_headless SCENARIO [--data DIR] [--seed N] [--quiet] [--house-ads]\n";
        return 2;
    }
    fs::path scenario = fs::absolute(argv[1]);
    fs::path data;
    bool quiet = false;
    bool houseAds = false;
    std::optional<uint64_t> seed;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data" && i + 1 < argc && *argv[i + 1]) data = fs::absolute(argv[++i]);
        else if (a == "--seed" && i + 1 < argc) {
            const std::string n = argv[++i];
            seed = rt::parseSeed(n);
            if (!seed) {
                std::cerr << "zelko_headless: --seed takes a whole number, not " << n << "\n";
                return 2;
            }
        } else if (a == "--quiet") quiet = true;
        else if (a == "--house-ads") houseAds = true;
        else {
            std::cerr << "zelko_headless: unknown option " << a << "\n";
            return 2;
        }
    }
    OwnFolder made;
    try {
        rt::AssetLibrary::instance().requireBuilt();
        std::ifstream in(scenario);
        if (!in) throw std::runtime_error(scenario.string() + ": cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        auto steps = rt::parseScenario(text.str(), scenario.string());
        rt::ScenarioSetup setup = rt::takeSetup(steps, scenario.parent_path(), scenario.string());
        if (seed) setup.seed = seed;

        if (data.empty()) {
            std::string tmpl = (fs::absolute(fs::temp_directory_path()) / "zelko-headless-XXXXXX").string();
            if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary data folder");
            data = made.path = tmpl;
        }
        fs::create_directories(data);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        if (quiet) rt::setTraceSink([](std::string_view) {});
        rt::setUrlOpener([](const std::string& url) {
            rt::trace("browser: " + url);
            return true;
        });

        const uint64_t runSeed = setup.seed.value_or(rt::Runtime::kDefaultSeed);
        rt::HeadlessRuntime runtime(runSeed);
        rt::sdl::TtfTextMetrics::installJapanese();
        rt::SoundSystem sound;
        std::unique_ptr<zelko::OfflineServices> services;
        if (houseAds) services = std::make_unique<zelko::HouseAdServices>(runtime);
        else services = std::make_unique<zelko::OfflineServices>();
        zelko::HeadlessGame game(runtime, *services, rt::defaultStorageDirectory(), runSeed, zelko::gameScenes());
        game.start(setup.store);
        rt::ScenarioRunner runner(runtime, fs::current_path(), &std::cout, &game);
        auto failures = runner.run(steps, scenario.string());
        game.stop();
        for (const auto& f : failures) std::cerr << f << "\n";
        std::cout << scenario.filename().string() << ": " << (steps.size() - failures.size()) << " passed, "
                  << failures.size() << " failed\n";
        return failures.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "zelko_headless: " << e.what() << "\n";
        return 1;
    }
}
