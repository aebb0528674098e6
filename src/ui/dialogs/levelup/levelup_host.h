#pragma once
#include "ui/dialogs/complete/ad_dialog_host.h"
#include "ui/dialogs/services/dialog_host.h"

namespace zelko {

// What the level-up dialog asks of the game scene: the holder it hands back to, night and the
// one pause, and the entry object's rectangle ad slot, passed on by the scene.
class LevelupHost : public DialogHost, public AdDialogHost {
public:
    ThreadCapture& popupHolder() override = 0;

protected:
    ~LevelupHost() = default;
};

}  // namespace zelko
