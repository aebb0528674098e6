#pragma once
#include <memory>
#include <vector>

#include "platform/net/http_transport.h"
#include "platform/webview/web_view.h"
#include "services/ads/main_ad_host.h"
#include "services/app_server/http_app_server_client.h"
#include "services/offline/offline_services.h"
#include "services/online/install_ping.h"
#include "services/video/video_ad_mediator.h"

namespace rt {
class Runtime;
}

namespace zelko {

// The services of the desktop program with a network: the link rule list, the install ping,
// the movie address and the video-ad settings go to the app server over the transport. No video
// network exists on the desktop, so the video-ad manager never has an ad to show. Push
// registration is the real one on a notifier that supports no style, so the desktop never
// subscribes nor sends a token. The ad slots and the full-screen overlays are the real ones on
// the desktop's web view, which has no engine: every page fails, so no slot shows and the
// full-screen ad never appears. The save overlay, the transition clip and the share page are
// the offline set's. The transport and the runtime must outlive it; its owner polls the
// transport.
class NetworkServices final : public OfflineServices {
public:
    NetworkServices(rt::HttpTransport& transport, rt::Runtime& runtime);
    ~NetworkServices() override;

    AppServerClient& appServer() { return client_; }

    std::unique_ptr<Zengamen> createZengamen(Main& owner, rt::Stage& stage, const ServerAddress& domain,
                                             int32_t appID, const std::string& vNo) override;
    std::unique_ptr<Ad> createAd(Main& owner, rt::Stage& stage, const std::string& pageUrl, int32_t slotNo) override;
    std::unique_ptr<AD_NG> createAdNG(const ServerAddress& domain, Main& owner) override;
    VideoRewardsPlus& videoRewards() override;
    std::unique_ptr<Appjisha> createAppjisha(Main& owner, rt::Stage& stage, const ServerAddress& domain, int32_t appID,
                                             const std::string& vNo, int32_t design, Picture background,
                                             Picture closeButton, Picture header) override;
    std::unique_ptr<MyMovie> createMyMovie() override;
    MyDB& myDB() override;
    std::unique_ptr<QmPushIOS> createQmPushIOS(const std::string& pushAppId, const std::string& clientId,
                                               const ServerAddress& pushDomain, MyFileObject& store) override;

private:
    // The ads' view of an entry object, one per object handed out.
    MainAdHost& adHost(Main& owner);

    rt::Runtime& runtime_;
    rt::WebViewFactory webViews_;
    std::vector<std::unique_ptr<MainAdHost>> adHosts_;
    HttpAppServerClient client_;
    InstallPing db_{client_};
    VideoAdMediator video_;
};

}  // namespace zelko
