/*
 * A timer stands for the ad on screen; showing_ holds its id, and 0 means idle.
 */
#include "services/video/house_video_network.h"

namespace zelko {

HouseVideoNetwork::~HouseVideoNetwork() {
    if (showing_ != 0) timers_.clear(showing_);
}

bool HouseVideoNetwork::show(VideoKind kind) {
    if (!isReady(kind)) return false;
    showing_ = timers_.setTimeout(kShowMs, [this, kind] {
        // Cleared first, so onClosed can already show the next ad.
        showing_ = 0;
        if (onClosed) onClosed(kind);
    });
    return true;
}

}  // namespace zelko
