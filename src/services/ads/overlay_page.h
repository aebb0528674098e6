#pragma once
#include <cstdint>

namespace zelko {

// The page object of the full-screen ad and of the other-apps overlay.
class OverlayPage {
public:
    virtual ~OverlayPage() = default;
    // 1 from the page's start until it is stopped.
    virtual int32_t StartFlg() const = 0;
    // Stops the page (only while StartFlg is 1).
    virtual void _stop() = 0;
    // Drops the page's listeners and destroys its web view (a video takes the screen); a page
    // without a view of its own does nothing.
    virtual void _deleteWebView() {}
};

}  // namespace zelko
