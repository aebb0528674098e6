#pragma once
#include <memory>
#include <optional>

#include "data/store/stage_top.h"
#include "platform/display/clip.h"
#include "platform/events/event_dispatcher.h"

namespace zelko {

class StoreProcess;

// The blocking dialog shown when a store has no copy that can be read: the art
// `MFO_ALERT_DIALOG`, named "mfo_alert_dialog", on top of the stage, covering it so that it
// takes every touch. Its `dialog` shows the notice (frame 1); a tap on `init_btn` asks for
// confirmation (frame 2); a second tap initialises every open store and shows
// `restart_dialog`: `done_txt` when the reset worked, else `failed` at the frame that names
// the cause of the first write that failed. Saving stays refused until the app starts again.
class FailureDialog {
public:
    explicit FailureDialog(StoreProcess& process);
    ~FailureDialog();
    FailureDialog(const FailureDialog&) = delete;
    FailureDialog& operator=(const FailureDialog&) = delete;

    // Null when the art could not be made (traced).
    rt::Clip* art() const { return art_.get(); }

private:
    void onTap();

    StoreProcess& process_;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip* dialog_ = nullptr;
    rt::DisplayObject* restart_ = nullptr;
    rt::DisplayObject* done_ = nullptr;
    rt::Clip* failed_ = nullptr;
    std::optional<StageTop> top_;
    rt::Subscription tap_;
};

}  // namespace zelko
