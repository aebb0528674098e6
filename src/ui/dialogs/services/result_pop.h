#pragma once
#include "scene/popup/i_thread_object.h"
#include "ui/dialogs/services/result_host.h"

namespace zelko {

class Main;

// The day's result. On close it either plays the transition (`interLoadPlay` of Main) and
// finishes, or hands over to the save overlay and finishes when `close_interAd` is called.
// Finishing restores the recorded music, calls `notify_endResult` of the scene and hands back.
class Result_pop : public IThreadObject {
public:
    virtual void _init(Main& main, ResultHost& scene) = 0;
    virtual void close_interAd() = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::Result; }
};

}  // namespace zelko
