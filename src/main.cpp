#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/audio_device.h"
#include "platform/sound/sound_system.h"
#include "platform/sdl/desktop_app.h"

// The desktop program. Until the game's entry object exists it shows the test card; each tap
// on its button flips the card and the button to their other frame and counts in the label.
int main() {
    try {
        rt::Runtime runtime(std::make_unique<rt::SystemClock>());
        rt::sdl::DesktopApp app(runtime);
        rt::SoundSystem sound;  // the null device until an output opens
        if (auto out = std::make_unique<rt::sdl::AudioDevice>(); out->open()) sound.setDevice(std::move(out));

        auto card = rt::AssetLibrary::instance().createClip("TestCard");
        card->stop();
        runtime.stage().addChild(card);
        auto* button = card->findAs<rt::Clip>("btn");
        if (!button) throw std::runtime_error("TestCard has no clip \"btn\"");
        button->stop();
        int taps = 0;
        button->listen(rt::kClick, card, [&taps, card = card.get(), button](rt::Event&) {
            ++taps;
            card->gotoAndStop(taps % 2 ? "tapped" : "wait");
            button->gotoAndStop(taps % 2 + 1);
            if (auto* label = card->findAs<rt::TextField>("label_txt")) label->setText(std::to_string(taps) + " 回タップしました");
        });
        return app.run();
    } catch (const std::exception& e) {
        std::cerr << "zelko: " << e.what() << "\n";
        return 1;
    }
}
