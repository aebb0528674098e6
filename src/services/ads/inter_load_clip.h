#pragma once
#include <memory>

#include "platform/display/clip.h"
#include "services/ads/inter_load_mc.h"

namespace zelko {

class Main;

// The interstitial transition: cell doors close over frames 2 to 10, stand closed at 11 while
// the entry object holds the clip, and open again. Frame 27 hides `_mc._effectMC` and asks the
// video-ad manager for an interstitial; frame 36 stops the clip, takes it off the entry object
// and clears the entry object's `interLoadMC`, which may end this object. The entry object must
// outlive it.
class InterLoadClip final : public InterLoadMC {
public:
    static constexpr int kAskAgainFrame = 27;
    static constexpr int kLastFrame = 36;

    // At frame 1, not yet on the display.
    explicit InterLoadClip(Main& main);
    ~InterLoadClip() override;
    InterLoadClip(const InterLoadClip&) = delete;
    InterLoadClip& operator=(const InterLoadClip&) = delete;

    rt::Clip& view() override { return *clip_; }

private:
    Main& main_;
    std::shared_ptr<rt::Clip> clip_;
};

}  // namespace zelko
