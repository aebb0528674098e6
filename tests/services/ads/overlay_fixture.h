/*
 * Gives the overlay tests a host that records reports as short strings, on top of the headless
 * runtime, fake web views and recorded browser of the slot fixture. An overlay puts its clip under
 * the host's container, which sits on the stage so that taps can reach it by path.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/runtime/device.h"
#include "services/ads/overlay_host.h"
#include "services/ads/slot_fixture.h"
#include "services/app_server/server_address.h"

namespace zelko::testing {

// The entry object as the overlays see it: a container on the stage and a log of the reports.
struct StandInOverlayHost final : OverlayHost {
    std::shared_ptr<rt::Clip> main = std::make_shared<rt::Clip>();
    rt::Device phone;
    std::vector<std::string> calls;

    rt::Container& overlayParent() override { return *main; }
    const rt::Device& device() const override { return phone; }
    void call_zengamen_ok() override { calls.push_back("ok"); }
    void call_zengamen_ng() override { calls.push_back("ng"); }
    // The flag is part of the text, so a test comparing with "stop 0" also checks the argument.
    void call_zengamen_stop(int32_t flag) override { calls.push_back("stop " + std::to_string(flag)); }
    void call_appJisha_stop(int32_t flag) override { calls.push_back("jisha stop " + std::to_string(flag)); }
};

struct OverlayFixture : WebPageFixture {
    StandInOverlayHost host;
    const ServerAddress domain{"http", "app.example"};
    const std::string app = "<application xmlns=\"http://ns.example/air/application/3.9\"></application>";

    OverlayFixture() {
        // Tap paths such as "main.ad_appJisha.close_btn" begin with this name.
        host.main->name = "main";
        host.phone.descriptor = app;
        runtime.stage().addChild(host.main);
    }
    // A phone of this many pixels.
    void phone(int w, int h) {
        host.phone.os = "iPhone OS 16";
        host.phone.screenWidth = w;
        host.phone.screenHeight = h;
    }
};

}  // namespace zelko::testing
