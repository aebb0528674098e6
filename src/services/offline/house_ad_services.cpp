/*
 * Supplies ads without a server: web pages come from views that have no engine, requests get a
 * prepared I/O error, and one house network stands beside two that have no ads. The runtime polls
 * the offline transport through a poller that lives as long as this object.
 */
#include "services/offline/house_ad_services.h"

#include "platform/webview/no_engine_web_view.h"
#include "services/ads/ad_slot.h"
#include "services/video/house_video_network.h"
#include "services/video/main_video_host.h"
#include "services/video/no_ad_network.h"

namespace zelko {

namespace {
constexpr const char* kHousePageTitle = "house";
}  // namespace

HouseAdServices::HouseAdServices(rt::Runtime& runtime)
    : runtime_(runtime),
      poller_(runtime.addPoller([this] { offline_.poll(); }, [this] { return offline_.busy(); })),
      pages_([&timers = runtime.timers()] { return std::make_unique<rt::NoEngineWebView>(timers, kHousePageTitle); }),
      video_({std::make_unique<HouseVideoNetwork>(runtime.timers()), std::make_unique<NoAdNetwork>(),
              std::make_unique<NoAdNetwork>()},
             offline_, [](Main& main) { return std::make_unique<MainVideoHost>(main); }) {
    offline_.answerAll("", rt::HttpResult::ioError("house ads: no server"));
    // The house network takes maio's place with every interstitial card.
    video_.createMaio({"", "", "", "house", "", "100", "0"});
}

// The poller's callbacks hold this object, so it must be removed before the members go.
HouseAdServices::~HouseAdServices() { runtime_.removePoller(poller_); }

std::unique_ptr<Ad> HouseAdServices::createAd(Main& owner, rt::Stage&, const std::string& pageUrl, int32_t) {
    // The slot gets the host by reference, so adHosts_ owns it; the unique_ptr keeps its address
    // fixed when the container grows.
    MainAdHost& host = *adHosts_.emplace_back(std::make_unique<MainAdHost>(owner, runtime_, video_.fukki_no_ad));
    return std::make_unique<AdSlot>(host, runtime_.timers(), runtime_.clock(), pages_, pageUrl);
}

}  // namespace zelko
