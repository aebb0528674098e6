#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/browser/browser.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/webview/fake_web_view.h"
#include "services/ads/ad_slot.h"
#include "services/ads/ad_slot_host.h"

namespace zelko::testing {

// The entry object as a slot sees it, with every value set by the test.
struct StandInSlotHost final : AdSlotHost {
    std::optional<std::vector<std::string>> rules = std::vector<std::string>{};
    int32_t suspended = 0;
    bool overlay = false;
    int32_t video = 0;
    SlotScreen size;
    std::string app = "<application xmlns=\"http://ns.example/air/application/3.9\"></application>";

    std::optional<std::vector<std::string>> linkRules() const override { return rules; }
    int32_t chudanFlg() const override { return suspended; }
    bool overlayUp() const override { return overlay; }
    int32_t fukki_no_ad() const override { return video; }
    SlotScreen screen() const override { return size; }
    std::string descriptor() const override { return app; }
};

// A headless runtime, fake web views and a browser that only records what it is asked to open.
struct WebPageFixture {
    rt::HeadlessRuntime runtime;
    rt::FakeWebViews views;
    std::vector<std::string> opened;
    rt::UrlOpener previousOpener = rt::setUrlOpener([this](const std::string& url) {
        opened.push_back(url);
        return true;
    });

    ~WebPageFixture() { rt::setUrlOpener(previousOpener); }
    rt::FakeWebView& view() { return *views.last(); }
};

}  // namespace zelko::testing
