#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/events/event_dispatcher.h"
#include "ui/dialogs/info/day_pause.h"
#include "ui/dialogs/info/dialog_fade.h"
#include "ui/dialogs/services/help_pop.h"

namespace rt {
class Bitmap;
class Clip;
class TextField;
}  // namespace rt

namespace zelko {

// The help card of one value of the bars: the income bonus, the hygiene or the stress. The
// scene chooses the card and runs it outside the popup queue; it fades in and out, pauses a
// running day while open, and every close calls the notify function.
class HelpPop final : public Help_pop {
public:
    enum ViewMode : int32_t { NONE = 0, BOOST = 1, MEDICAL = 2, STRESS = 3 };

    // The editor clip "Help_pop", held as the child "art"; hidden, its picture holder emptied
    // down to one empty picture.
    HelpPop();

    void _init(Main& main, SAVEDATA& save, DialogHost& scene, std::function<void()> notifyFunction) override;
    void toBoostMode() override { viewMode_ = BOOST; }
    void toMedicalMode() override { viewMode_ = MEDICAL; }
    void toStressMode() override { viewMode_ = STRESS; }
    // Fails before _init; does nothing with no card chosen; else pauses by day, prepares the
    // card and fades it in.
    void run() override;
    // Both close at once: hidden, off-screen, own pause released, notify function called.
    void finalize() override;
    void shutdown() override { finalize(); }
    void _remove() override;

    ViewMode viewMode() const { return viewMode_; }
    bool holdsPause() const { return pause_.held(); }
    // The bonus as a whole percentage, cut toward zero; a bonus exact in decimal keeps its value.
    static int32_t boostPercent(double productBonus);

private:
    void prepare();
    void onClose();

    bool initFlg = false;
    Main* main_ = nullptr;
    SAVEDATA* save_ = nullptr;
    DialogHost* scene_ = nullptr;
    std::function<void()> notifyFunction_;
    ViewMode viewMode_ = NONE;
    std::shared_ptr<rt::Clip> art_;
    std::shared_ptr<rt::Bitmap> picture_;
    DayPause pause_;
    DialogFade fade_{*this};
    rt::Subscription closeTap_;
};

}  // namespace zelko
