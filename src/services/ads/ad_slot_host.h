#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelko {

// The screen as an ad slot sees it: pixels of the device, the stage, and the visible area.
struct SlotScreen {
    int32_t screenWidth = 640, screenHeight = 960;
    int32_t stageWidth = 640, stageHeight = 960;
    int32_t displayWidth = 640, displaynHeight = 960;
};

// What an ad slot reads of the entry object.
class AdSlotHost {
public:
    virtual ~AdSlotHost() = default;
    // The link rule list's fragments; none before the entry object made the list.
    virtual std::optional<std::vector<std::string>> linkRules() const = 0;
    // 1 while the app is suspended.
    virtual int32_t chudanFlg() const = 0;
    // The full-screen ad or the other-apps overlay is up.
    virtual bool overlayUp() const = 0;
    // 1 while a video ad plays.
    virtual int32_t fukki_no_ad() const = 0;
    virtual SlotScreen screen() const = 0;
    // The application descriptor's text.
    virtual std::string descriptor() const = 0;
};

}  // namespace zelko
