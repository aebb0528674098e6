#pragma once
#include <cstdint>

#include "services/ads/overlay_page.h"

namespace rt {
class DisplayObject;
}

namespace zelko {

// The other-apps overlay: the maker's page of its other applications.
class Appjisha {
public:
    virtual ~Appjisha() = default;
    virtual rt::DisplayObject& view() = 0;
    virtual OverlayPage& adZengamen() = 0;
    // Brings it on top, on the visible area, and shows its page.
    virtual void _start() = 0;
    // Moves it away, stops its page and tells the entry object.
    virtual void call_stop(int32_t flag) = 0;
};

}  // namespace zelko
