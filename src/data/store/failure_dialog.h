#pragma once
#include <memory>

#include "platform/display/clip.h"
#include "platform/events/event_dispatcher.h"

namespace zelko {

class StoreProcess;

// The blocking dialog shown when a store cannot be opened: the art `MFO_ALERT_DIALOG`, named
// "mfo_alert_dialog", on top of the stage, kept on top every frame, covering it so that it takes every touch. Its
// `dialog` shows the notice (frame 1); a tap on `init_btn` asks for confirmation (frame 2); a
// second tap initialises every open store and shows `restart_dialog`, which says whether the
// reset worked. Saving stays refused until the app starts again.
class FailureDialog {
public:
    explicit FailureDialog(StoreProcess& process);
    ~FailureDialog();
    FailureDialog(const FailureDialog&) = delete;
    FailureDialog& operator=(const FailureDialog&) = delete;

    // Null when the art could not be made (traced).
    rt::Clip* art() const { return art_.get(); }

private:
    void keepOnTop();
    void onTap();

    StoreProcess& process_;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip* dialog_ = nullptr;
    rt::DisplayObject* restart_ = nullptr;
    rt::DisplayObject* done_ = nullptr;
    rt::DisplayObject* failed_ = nullptr;
    rt::Subscription frame_, tap_;
};

}  // namespace zelko
