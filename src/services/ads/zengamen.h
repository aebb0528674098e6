#pragma once
#include <cstdint>

#include "services/ads/overlay_page.h"

namespace rt {
class DisplayObject;
}

namespace zelko {

// The start-up full-screen ad overlay. A child of the entry object from its start until it
// is closed; its class name contains "Zengamen".
class Zengamen {
public:
    virtual ~Zengamen() = default;
    virtual rt::DisplayObject& view() = 0;
    virtual OverlayPage& adZengamen() = 0;
    // Shows it on top and loads its page with a 3-second limit.
    virtual void _start() = 0;
    // Closes it and tells the entry object.
    virtual void call_zengamen_stop(int32_t flag) = 0;
};

}  // namespace zelko
