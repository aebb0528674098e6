#pragma once
#include <cstdint>

namespace rt {
struct Device;
}

namespace zelko {

// The visible area in stage points around the 640 by 960 stage, which is shown whole and
// centred.
struct VisibleSize {
    int32_t width = 640;
    int32_t height = 960;
    bool operator==(const VisibleSize&) const = default;
};

// From the screen's pixel size: a relatively wider screen widens the area, a taller one makes
// it taller up to 1160. Desktops (an operating-system text with "Windows" or "Linux") always
// see the stage itself; the window letterboxes it.
VisibleSize fitScreen(const rt::Device& device);

}  // namespace zelko
