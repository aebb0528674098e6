#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/events/event_dispatcher.h"
#include "ui/dialogs/info/dialog_fade.h"
#include "ui/dialogs/services/setting_pop.h"

namespace rt {
class Clip;
}

namespace zelko {

class LinePop;

// The settings dialog: the navigator, the sound switch (remembered in the store), the review
// button and the friend button with its invitation popup. It pauses the game while it is open.
class SettingPop final : public Setting_pop {
public:
    // The editor clip "Setting_pop", held as the child "art"; hidden, the navigator stopped.
    SettingPop();
    ~SettingPop() override;

    void _init(Main& main, DialogHost& scene, std::function<void()> notifyFunction) override;
    // Fails before _init; else shows the dialog transparent, fades it in and pauses the game.
    void run() override;
    // Closes, releases the pause and hands back.
    void finalize() override;
    // Closes only.
    void shutdown() override { close(); }
    void _remove() override;

    LinePop* linePop() const { return line_pop.get(); }

private:
    void onCloseBtn();
    void onSoundBtn();
    void onReviewBtn();
    void _line_btn();
    void showSoundState();
    void close();

    bool initFlg = false;
    Main* main_ = nullptr;
    DialogHost* scene_ = nullptr;
    std::function<void()> notifyFunction_;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip* navi_ = nullptr;
    std::unique_ptr<LinePop> line_pop;
    DialogFade fade_{*this};
    std::vector<rt::Subscription> listeners_;
};

}  // namespace zelko
