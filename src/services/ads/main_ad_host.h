#pragma once
#include <cstdint>

#include "services/ads/ad_slot_host.h"
#include "services/ads/overlay_host.h"

namespace rt {
class Runtime;
}

namespace zelko {

class Main;

// The entry object as the ad slots and the full-screen overlays see it, with the device of its
// runtime. `fukki_no_ad` is the video-ad manager's mark of a playing video. All three must
// outlive it.
class MainAdHost final : public AdSlotHost, public OverlayHost {
public:
    MainAdHost(Main& main, rt::Runtime& runtime, const int32_t& fukki_no_ad)
        : main_(main), runtime_(runtime), fukki_no_ad_(fukki_no_ad) {}

    // AdSlotHost.
    std::optional<std::vector<std::string>> linkRules() const override;
    int32_t chudanFlg() const override;
    bool overlayUp() const override;
    int32_t fukki_no_ad() const override { return fukki_no_ad_; }
    SlotScreen screen() const override;
    std::string descriptor() const override;

    // OverlayHost: the slots go while the full-screen ad shows its page and come back when an
    // overlay fails or closes; the other-apps overlay's close also lifts the game scene's pause
    // for it and plays the close sound.
    rt::Container& overlayParent() override;
    const rt::Device& device() const override;
    void call_zengamen_ok() override;
    void call_zengamen_ng() override;
    void call_zengamen_stop(int32_t flag) override;
    void call_appJisha_stop(int32_t flag) override;

private:
    Main& main_;
    rt::Runtime& runtime_;
    const int32_t& fukki_no_ad_;
};

}  // namespace zelko
