/*
 * Replaces chosen parts of the recording services with the real classes, so a test can drive them
 * and still read the shared log. The raw pointers kept here only observe: the objects belong to
 * whoever received them from the create methods, and the pointers are valid only as long as those
 * live.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/webview/fake_web_view.h"
#include "services/ads/ad_slot.h"
#include "services/ads/inter_ad_overlay.h"
#include "services/ads/inter_load_clip.h"
#include "services/ads/main_ad_host.h"
#include "support/fakes/services/fake_service_factory.h"

namespace zelko::testing {

// The recording services with the real save overlay and transition clip. With `realSlots` the
// four ad slots are real too, on scripted web views (footer, 600, 450, 300).
class RealClipServices final : public FakeServiceFactory {
public:
    explicit RealClipServices(bool realSlots = false) : realSlots_(realSlots) {}

    std::unique_ptr<InterAdMC> createInterAdMC(Main& owner) override {
        log.add("create interAdMC");
        auto overlay = std::make_unique<InterAdOverlay>(owner);
        saveOverlay = overlay.get();
        return overlay;
    }
    std::shared_ptr<InterLoadMC> createInterLoadMC(Main& owner) override {
        log.add("create interLoadMC");
        return std::make_shared<InterLoadClip>(owner);
    }
    std::unique_ptr<Ad> createAd(Main& owner, rt::Stage& stage, const std::string& url, int32_t slotNo) override {
        // Without real slots the base class makes the ad and slots stays empty, so page() then
        // throws std::out_of_range from at().
        if (!realSlots_) return FakeServiceFactory::createAd(owner, stage, url, slotNo);
        rt::Runtime& runtime = rt::Runtime::current();
        hosts_.push_back(std::make_unique<MainAdHost>(owner, runtime, fukki_no_ad));
        auto slot = std::make_unique<AdSlot>(*hosts_.back(), runtime.timers(), runtime.clock(), views.factory(), url);
        // The index follows the order of creation, not slotNo, and page() relies on that order.
        slots.push_back(slot.get());
        return slot;
    }

    // The slot's web view (footer 0, 600 by 500 1, 450 by 375 2, 300 by 250 3).
    rt::FakeWebView& page(size_t slot) { return static_cast<rt::FakeWebView&>(*slots.at(slot)->view()); }

    InterAdOverlay* saveOverlay = nullptr;
    rt::FakeWebViews views;
    std::vector<AdSlot*> slots;
    int32_t fukki_no_ad = 0;

private:
    bool realSlots_;
    // Holds the hosts the slots were built on. Each is allocated on its own, so its address stays
    // the same when the vector grows.
    std::vector<std::unique_ptr<MainAdHost>> hosts_;
};

}  // namespace zelko::testing
