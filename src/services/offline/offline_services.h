#pragma once
#include <memory>

#include "services/service_factory.h"

namespace zelko {

// The services of a build without network services: no ad page ever loads, no video is ever
// ready, the install ping and push registration are not sent (so they are tried again at
// the next title), and the full-screen overlays stay hidden off the visible area; the other-apps
// overlay, opened, closes again at once. The save overlay, the transition clip and the share
// page are the real ones. A set with some real services derives from it.
class OfflineServices : public ServiceFactory {
public:
    OfflineServices();
    ~OfflineServices() override;

    std::unique_ptr<Zengamen> createZengamen(Main& owner, rt::Stage& stage, const ServerAddress& domain,
                                             int32_t appID, const std::string& vNo) override;
    std::unique_ptr<Ad> createAd(Main& owner, rt::Stage& stage, const std::string& pageUrl, int32_t slotNo) override;
    std::unique_ptr<AD_NG> createAdNG(const ServerAddress& domain, Main& owner) override;
    VideoRewardsPlus& videoRewards() override;
    std::unique_ptr<InterAdMC> createInterAdMC(Main& owner) override;
    std::shared_ptr<InterLoadMC> createInterLoadMC(Main& owner) override;
    std::unique_ptr<Appjisha> createAppjisha(Main& owner, rt::Stage& stage, const ServerAddress& domain, int32_t appID,
                                             const std::string& vNo, int32_t design, Picture background,
                                             Picture closeButton, Picture header) override;
    std::unique_ptr<MyTweet> createMyTweet(const ServerAddress& domain, const std::string& appName,
                                           const std::string& linkPrefix) override;
    std::unique_ptr<MyMovie> createMyMovie() override;
    MyDB& myDB() override;
    std::unique_ptr<QmPushIOS> createQmPushIOS(const std::string& pushAppId, const std::string& clientId,
                                               const ServerAddress& pushDomain, MyFileObject& store) override;

private:
    std::unique_ptr<VideoRewardsPlus> video_;
    std::unique_ptr<MyDB> db_;
};

}  // namespace zelko
