#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "app/main/main.h"
#include "game/game_scenes.h"
#include "platform/net/curl_transport.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/desktop_app.h"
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
int main() {
    try {
        // A fresh seed per launch: the game's draws and the requests' random query parts differ.
        std::random_device entropy;
        rt::Runtime runtime(std::make_unique<rt::SystemClock>(), (uint64_t{entropy()} << 32) | entropy());
        rt::sdl::DesktopApp app(runtime);
        rt::SoundSystem sound;  // the null device until an output opens
        if (auto out = std::make_unique<rt::sdl::AudioDevice>(); out->open()) sound.setDevice(std::move(out));

        rt::CurlTransport http;
        const auto poller = runtime.addPoller([&http] { http.poll(); }, [&http] { return http.busy(); });
        zelko::MainSettings settings;
        hostFromEnvironment("ZELKO_APP_SERVER", settings.domain);
        hostFromEnvironment("ZELKO_PUSH_SERVER", settings.push_domain);

        int code = 0;
        {
            zelko::NetworkServices services(http, runtime);
            auto game = zelko::Main::create(runtime, services, settings, zelko::gameScenes());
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
