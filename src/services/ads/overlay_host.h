#pragma once
#include <cstdint>
#include <string>

namespace rt {
class Container;
struct Device;
}  // namespace rt

namespace zelko {

// What the full-screen overlays see of the entry object.
class OverlayHost {
public:
    virtual ~OverlayHost() = default;
    // The entry object's display object: the overlays lie among its children.
    virtual rt::Container& overlayParent() = 0;
    virtual const rt::Device& device() const = 0;
    // The full-screen ad shows its page (the slots go), fails, or closes (the slots come back).
    virtual void call_zengamen_ok() = 0;
    virtual void call_zengamen_ng() = 0;
    virtual void call_zengamen_stop(int32_t flag) = 0;
    // The other-apps overlay closed.
    virtual void call_appJisha_stop(int32_t flag) = 0;
};

// The host-name fragment of the ad network's click tracker: links to it stay in an overlay.
struct OverlaySettings {
    std::string clickTrackerHost = "click.adnet.example";
};

}  // namespace zelko
