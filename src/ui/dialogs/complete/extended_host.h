#pragma once
#include "ui/dialogs/complete/ad_dialog_host.h"

namespace zelko {

// What the building-complete dialog asks of the game scene besides the holder and the ad: to be
// told, after its hand-back, that it closed (the scene then checks missions and may start the
// "PRISONER" tutorial).
class ExtendedHost : public AdDialogHost {
public:
    virtual void notify_extendedClose() = 0;

protected:
    ~ExtendedHost() = default;
};

}  // namespace zelko
