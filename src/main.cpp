#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/main/main.h"
#include "game/game_scenes.h"
#include "platform/assets/asset_library.h"
#include "platform/base/trace.h"
#include "platform/display/clip.h"
#include "platform/net/curl_transport.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/desktop_app.h"
#include "platform/sdl/offscreen.h"
#include "platform/sound/sound_system.h"
#include "services/online/network_services.h"

namespace {

// A host ("name" or "name:port") from the environment, else the built-in one.
void hostFromEnvironment(const char* name, zelko::ServerAddress& address) {
    if (const char* host = std::getenv(name); host && *host) address.host = host;
}

}  // namespace

// The desktop program: the entry object on a window, with the network services over curl,
// polled between frames. ZELKO_APP_SERVER and ZELKO_PUSH_SERVER replace the server hosts.
//   zelko [--verbose]   --verbose shows the trace lines and the sound driver's own messages
int main(int argc, char** argv) {
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--verbose") {
            verbose = true;
        } else {
            std::cerr << "usage: zelko [--verbose]\n";
            return 2;
        }
    }
    if (!verbose) rt::setTraceSink([](std::string_view) {});
    try {
        rt::AssetLibrary::instance().requireBuilt();
        // A fresh seed per launch: the game's draws and the requests' random query parts differ.
        std::random_device entropy;
        rt::Runtime runtime(std::make_unique<rt::SystemClock>(), (uint64_t{entropy()} << 32) | entropy());
        rt::sdl::DesktopApp app(runtime);
        rt::SoundSystem sound;  // the null device until an output opens
        if (auto out = std::make_unique<rt::sdl::AudioDevice>(verbose); out->open())
            sound.setDevice(std::move(out));
        else
            std::cerr << "zelko: no sound output (" << out->failure() << "); the game runs silent\n";

        rt::CurlTransport http;
        const auto poller = runtime.addPoller([&http] { http.poll(); }, [&http] { return http.busy(); });
        zelko::MainSettings settings;
        hostFromEnvironment("ZELKO_APP_SERVER", settings.domain);
        hostFromEnvironment("ZELKO_PUSH_SERVER", settings.push_domain);

        int code = 0;
        {
            zelko::NetworkServices services(http, runtime);
            auto game = zelko::Main::create(runtime, services, settings, zelko::gameScenes());
            app.setTitle(game->GAME_TITLE);
            app.setIcon(rt::sdl::renderIcon(*rt::AssetLibrary::instance().createClip("AppIcon"), 128));
            code = app.run();
            game->removeFromParent();
        }
        runtime.removePoller(poller);
        return code;
    } catch (const std::exception& e) {
        std::cerr << "zelko: " << e.what() << "\n";
        return 1;
    }
}
