#pragma once
#include "platform/display/clip.h"
#include "scene/clock/time_mirror.h"
#include "scene/popup/popup_kind.h"

namespace zelko {

class ThreadCapture;

// The base of the game screen's popups and panels. A popup shows itself in `run`, hides
// itself and then calls `threadEnd` of its holder exactly once in `finalize`, and hides itself
// without handing back in `shutdown`. The holder calls `update` on its observers after every
// change of the popup in front; the base shuts a popup down that is no longer in front.
class IThreadObject : public rt::Clip, public TimeMirror {
public:
    // Abstract: each fails with "Abstract Method! please override" unless replaced.
    virtual void run();
    virtual void finalize();
    virtual void shutdown();

    void myCapture(ThreadCapture* capture) { _myCapture = capture; }
    virtual void update(ThreadCapture& holder);
    // Fails with "mirroring is abstruct Method" unless the popup is a clock mirror.
    void mirroring(TimeKeeper& keeper) override;
    // Popups with an ad box reload it here before they are shown.
    virtual void ad_reload() {}

    virtual PopupKind popupKind() const { return PopupKind::Other; }

protected:
    ThreadCapture* _myCapture = nullptr;
    IThreadObject* livingThread = nullptr;
};

}  // namespace zelko
