/*
 * Builds the networked services around one app-server client, one web-view factory and one video
 * mediator, which the objects it hands out share. Overlays and ad slots reach the entry object
 * through a MainAdHost, while the link rules, movie address, install ping and push registration
 * send through client_. Since the created objects refer to members of this set, they must not
 * outlive it.
 */
#include "services/online/network_services.h"

#include "data/store/my_file_object.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/no_engine_web_view.h"
#include "services/ads/ad_slot.h"
#include "services/ads/appjisha_overlay.h"
#include "services/ads/zengamen_overlay.h"
#include "services/links/link_rule_list.h"
#include "services/online/desktop_notifier.h"
#include "services/online/movie_address.h"
#include "services/online/push_registration.h"
#include "services/video/main_video_host.h"
#include "services/video/no_ad_network.h"

namespace zelko {

// Members are built in the order the header declares them, not the order here. db_ takes client_
// in its own initializer, so client_ must stay declared before it. The web-view lambda keeps a
// reference to the runtime's timers and uses it at each later call.
NetworkServices::NetworkServices(rt::HttpTransport& transport, rt::Runtime& runtime)
    : runtime_(runtime),
      webViews_([&timers = runtime.timers()] { return std::make_unique<rt::NoEngineWebView>(timers); }),
      client_(transport, runtime.timers()),
      video_({std::make_unique<NoAdNetwork>(), std::make_unique<NoAdNetwork>(), std::make_unique<NoAdNetwork>()},
             transport, [](Main& main) { return std::make_unique<MainVideoHost>(main); }) {}
NetworkServices::~NetworkServices() = default;

MainAdHost& NetworkServices::adHost(Main& owner) {
    // Each call adds a host, even for the same owner: one createZengamen(), two createAd() and one
    // createAppjisha() leave four. The vector holds pointers, so its growth moves no host and
    // earlier references stay valid until the set is destroyed.
    return *adHosts_.emplace_back(std::make_unique<MainAdHost>(owner, runtime_, video_.fukki_no_ad));
}

std::unique_ptr<Zengamen> NetworkServices::createZengamen(Main& owner, rt::Stage&, const ServerAddress& domain,
                                                          int32_t appID, const std::string& vNo) {
    return std::make_unique<ZengamenOverlay>(adHost(owner), runtime_.timers(), webViews_, domain, appID, vNo, 0);
}
// The slot number is not passed on; slots differ by their page address.
std::unique_ptr<Ad> NetworkServices::createAd(Main& owner, rt::Stage&, const std::string& pageUrl, int32_t) {
    return std::make_unique<AdSlot>(adHost(owner), runtime_.timers(), runtime_.clock(), webViews_, pageUrl);
}
std::unique_ptr<AD_NG> NetworkServices::createAdNG(const ServerAddress& domain, Main&) {
    return std::make_unique<LinkRuleList>(client_, runtime_.timers(), domain,
                                          MyFileObject::getLocal(LinkRuleList::kStoreName));
}
VideoRewardsPlus& NetworkServices::videoRewards() { return video_; }
std::unique_ptr<Appjisha> NetworkServices::createAppjisha(Main& owner, rt::Stage&, const ServerAddress& domain,
                                                          int32_t appID, const std::string& vNo, int32_t,
                                                          Picture background, Picture closeButton, Picture header) {
    return std::make_unique<AppjishaOverlay>(adHost(owner), webViews_, domain, appID, vNo, std::move(background),
                                             std::move(closeButton), std::move(header));
}
std::unique_ptr<MyMovie> NetworkServices::createMyMovie() { return std::make_unique<MovieAddress>(client_); }
MyDB& NetworkServices::myDB() { return db_; }
std::unique_ptr<QmPushIOS> NetworkServices::createQmPushIOS(const std::string& pushAppId, const std::string& clientId,
                                                            const ServerAddress& pushDomain, MyFileObject& store) {
    // Tokens go to pushDomain, not to the app server's address, though through the same client.
    // The notifier maker runs only if the descriptor names a push environment.
    return std::make_unique<PushRegistration>(pushAppId, clientId, pushDomain, store, client_, runtime_.clock(),
                                              runtime_.device().descriptor,
                                              [] { return std::make_unique<DesktopNotifier>(); });
}

}  // namespace zelko
