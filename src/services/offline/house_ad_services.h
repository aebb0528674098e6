#pragma once
#include <memory>
#include <vector>

#include "platform/net/fake_http_transport.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/web_view.h"
#include "services/ads/main_ad_host.h"
#include "services/offline/offline_services.h"
#include "services/video/video_ad_mediator.h"

namespace zelko {

// The offline set with house ads, for whole-game checks of the ad roads without any server:
// every ad page loads and is judged good (nothing is drawn), so the footer opens the review
// latch and the rectangles and the save overlay start their slots; and the video-ad manager
// has one network, the house's, whose interstitial is always ready and closes a moment after
// it shows (suspending and resuming the game as a real one does). Every request to a server
// fails at once. The runtime must outlive it.
class HouseAdServices final : public OfflineServices {
public:
    explicit HouseAdServices(rt::Runtime& runtime);
    ~HouseAdServices() override;

    std::unique_ptr<Ad> createAd(Main& owner, rt::Stage& stage, const std::string& pageUrl, int32_t slotNo) override;
    VideoRewardsPlus& videoRewards() override { return video_; }

private:
    rt::Runtime& runtime_;
    rt::FakeHttpTransport offline_;
    rt::Runtime::PollerId poller_;
    rt::WebViewFactory pages_;
    VideoAdMediator video_;
    std::vector<std::unique_ptr<MainAdHost>> adHosts_;
};

}  // namespace zelko
