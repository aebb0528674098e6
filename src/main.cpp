#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/main/main.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/audio_device.h"
#include "platform/sound/sound_system.h"
#include "platform/sdl/desktop_app.h"
#include "services/offline/offline_services.h"

// The desktop program: the entry object on a window, with the offline services until the
// network services exist.
int main() {
    try {
        rt::Runtime runtime(std::make_unique<rt::SystemClock>());
        rt::sdl::DesktopApp app(runtime);
        rt::SoundSystem sound;  // the null device until an output opens
        if (auto out = std::make_unique<rt::sdl::AudioDevice>(); out->open()) sound.setDevice(std::move(out));

        zelko::OfflineServices services;
        auto game = zelko::Main::create(runtime, services);
        int code = app.run();
        game->removeFromParent();
        game.reset();
        return code;
    } catch (const std::exception& e) {
        std::cerr << "zelko: " << e.what() << "\n";
        return 1;
    }
}
