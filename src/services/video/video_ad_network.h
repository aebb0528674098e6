#pragma once
#include <functional>

#include "services/video/network_settings.h"
#include "services/video/video_network.h"

namespace zelko {

// One video network's native component, as the mediator uses it. Readiness answers at once;
// after a show was accepted the component reports exactly one end, a close or a failure,
// later on the app's thread (never from inside show()).
class VideoAdNetwork {
public:
    struct Started {
        bool rewarded = false, interstitial = false;
    };
    virtual ~VideoAdNetwork() = default;

    // Starts the network with the kinds that have a key and reports the kinds whose ad object
    // exists; may throw, which leaves the network off.
    virtual Started start(const NetworkSettings& settings) = 0;
    // Loads the kind's ad; the request is tagged child-directed, or not-child-directed.
    virtual void load(VideoKind kind, bool childDirected) = 0;
    virtual bool isReady(VideoKind kind) const = 0;
    // Shows the kind's ad; false when the network declines.
    virtual bool show(VideoKind kind) = 0;

    // Set by the mediator.
    std::function<void(VideoKind)> onClosed;
    std::function<void(VideoKind)> onShowFailed;  // failed after accepting a show
    std::function<void()> onLeftApplication;
};

}  // namespace zelko
