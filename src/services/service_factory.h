#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/ads/ad.h"
#include "services/ads/ad_ng.h"
#include "services/ads/appjisha.h"
#include "services/ads/inter_ad_mc.h"
#include "services/ads/inter_load_mc.h"
#include "services/ads/video_rewards_plus.h"
#include "services/ads/zengamen.h"
#include "services/app_server/server_address.h"
#include "services/online/my_db.h"
#include "services/online/my_movie.h"
#include "services/online/my_tweet.h"
#include "services/online/qm_push_ios.h"

namespace rt {
class BitmapData;
class Stage;
}  // namespace rt

namespace zelko {

class Main;
class MyFileObject;

// Makes the advertising and online services the entry object owns: the offline set, the
// desktop's network set over it, and recording fakes in tests.
class ServiceFactory {
public:
    using Picture = std::shared_ptr<const rt::BitmapData>;
    virtual ~ServiceFactory() = default;

    virtual std::unique_ptr<Zengamen> createZengamen(Main& owner, rt::Stage& stage, const ServerAddress& domain,
                                                     int32_t appID, const std::string& vNo) = 0;
    virtual std::unique_ptr<Ad> createAd(Main& owner, rt::Stage& stage, const std::string& pageUrl, int32_t slotNo) = 0;
    virtual std::unique_ptr<AD_NG> createAdNG(const ServerAddress& domain, Main& owner) = 0;
    // The mediator singleton.
    virtual VideoRewardsPlus& videoRewards() = 0;
    // The save overlay, hidden; the owner adds its view to itself.
    virtual std::unique_ptr<InterAdMC> createInterAdMC(Main& owner) = 0;
    // The transition clip, at frame 1; the owner adds its view and holds it in `interLoadMC`.
    virtual std::shared_ptr<InterLoadMC> createInterLoadMC(Main& owner) = 0;
    // The other-apps overlay, off the visible area; the owner adds its view to itself.
    virtual std::unique_ptr<Appjisha> createAppjisha(Main& owner, rt::Stage& stage, const ServerAddress& domain,
                                                     int32_t appID, const std::string& vNo, int32_t design,
                                                     Picture background, Picture closeButton, Picture header) = 0;
    virtual std::unique_ptr<MyTweet> createMyTweet(const ServerAddress& domain, const std::string& appName,
                                                   const std::string& linkPrefix) = 0;
    virtual std::unique_ptr<MyMovie> createMyMovie() = 0;
    virtual MyDB& myDB() = 0;
    virtual std::unique_ptr<QmPushIOS> createQmPushIOS(const std::string& pushAppId, const std::string& clientId,
                                                       const ServerAddress& pushDomain, MyFileObject& store) = 0;
};

}  // namespace zelko
