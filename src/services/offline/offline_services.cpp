/*
 * Supplies stubs for the ad, video, movie, install and push services, so the game can call them
 * with no network. The stubs give fixed answers and send no request; only the other-apps overlay
 * acts, passing its close on to the game scene through a timer. The create methods hand each
 * caller a new object, while videoRewards() and myDB() return references to objects the set builds
 * once and keeps, so those references end with the set. The save overlay, transition clip and
 * share page come from classes outside the stubs.
 */
#include "services/offline/offline_services.h"

#include <utility>

#include "app/main/main.h"
#include "platform/display/container.h"
#include "platform/runtime/runtime.h"
#include "platform/time/timers.h"
#include "services/ads/inter_ad_overlay.h"
#include "services/ads/inter_load_clip.h"
#include "services/share/share_page.h"

namespace zelko {

namespace {

// Serves both overlays below; StartFlg() stays 0 even after the overlay is started.
class IdlePage final : public OverlayPage {
public:
    int32_t StartFlg() const override { return 0; }
    void _stop() override {}
};

// A hidden overlay kept off the visible area.
std::shared_ptr<rt::Container> offscreen(const char* className) {
    auto c = std::make_shared<rt::Container>();
    c->setClassName(className);
    c->visible = false;
    // A second guard beside `visible`: a caller that only turns `visible` on still leaves the view
    // at -3000, -3000.
    c->x = c->y = -3000;
    return c;
}

class OfflineZengamen final : public Zengamen {
public:
    rt::DisplayObject& view() override { return *view_; }
    OverlayPage& adZengamen() override { return page_; }
    void _start() override {}
    void call_zengamen_stop(int32_t) override {}

private:
    std::shared_ptr<rt::Container> view_ = offscreen("Zengamen");
    IdlePage page_;
};

// There is no page to show, so an opening closes again at the next timer run, and the game
// scene ends the pause it took for the overlay, as at a close.
class OfflineAppjisha final : public Appjisha {
public:
    // With delay 0 and one run, the close comes from the timers and not from inside _start(), so
    // the caller of _start() finishes first.
    explicit OfflineAppjisha(Main& owner) : owner_(owner), closing_(rt::Runtime::current().timers(), 0, 1) {
        closing_.onTimer = [this] { call_stop(0); };
    }
    rt::DisplayObject& view() override { return *view_; }
    OverlayPage& adZengamen() override { return page_; }
    void _start() override {
        // Must be set before the timer runs, since call_stop() reports a close only when it finds
        // the flag true.
        open_ = true;
        // Rewinds a timer that has already had its one run, so a later opening closes as well.
        closing_.reset();
        closing_.start();
    }
    void call_stop(int32_t) override {
        closing_.stop();
        // The flag is cleared before close_jisha() runs, so a call back into call_stop() does
        // nothing: _start() and then two stops give one close_jisha(). It is cleared without a
        // game scene too, and that close is dropped.
        if (std::exchange(open_, false) && owner_.gameScene) owner_.gameScene->close_jisha();
    }

private:
    std::shared_ptr<rt::Container> view_ = offscreen("Appjisha");
    IdlePage page_;
    Main& owner_;
    rt::Timer closing_;
    bool open_ = false;
};

class OfflineAd final : public Ad {
public:
    void _setDisplayFotter() override {}
    void _start() override {}
    void _stop() override {}
    void _chudan() override {}
    void _onActive() override {}
    bool is_conmplete() const override { return false; }
};

class OfflineAdNG final : public AD_NG {
public:
    bool isNgLink(const std::string&) const override { return false; }
};

class OfflineVideo final : public VideoRewardsPlus {
public:
    bool create(Main&) override { return false; }
    bool isAdAvailable_Inter() const override { return false; }
    bool isAdTiming_Inter() const override { return false; }
    void sceneChangeInterDisp() override {}
    bool isVideoPlaying() const override { return false; }
};

// movie_url() returns a reference, so the string has to be a member; nothing writes it, and it
// stays empty.
class OfflineMovie final : public MyMovie {
public:
    const std::string& movie_url() const override { return url_; }
    void _get_movie_url(const ServerAddress&, int32_t) override {}

private:
    std::string url_;
};

// Leaves the store untouched, because a ping that was not sent must not be recorded as done.
class OfflineDB final : public MyDB {
public:
    void _install(const ServerAddress&, const std::string&, MyFileObject&, int32_t) override {}
};

class OfflinePush final : public QmPushIOS {
public:
    void _regist() override {}
};

}  // namespace

// A derived set that overrides videoRewards() or myDB() still gets these two objects built; its
// callers just never reach them through the overrides.
OfflineServices::OfflineServices() : video_(std::make_unique<OfflineVideo>()), db_(std::make_unique<OfflineDB>()) {}
OfflineServices::~OfflineServices() = default;

std::unique_ptr<Zengamen> OfflineServices::createZengamen(Main&, rt::Stage&, const ServerAddress&, int32_t,
                                                          const std::string&) {
    return std::make_unique<OfflineZengamen>();
}
std::unique_ptr<Ad> OfflineServices::createAd(Main&, rt::Stage&, const std::string&, int32_t) {
    return std::make_unique<OfflineAd>();
}
std::unique_ptr<AD_NG> OfflineServices::createAdNG(const ServerAddress&, Main&) { return std::make_unique<OfflineAdNG>(); }
VideoRewardsPlus& OfflineServices::videoRewards() { return *video_; }
std::unique_ptr<InterAdMC> OfflineServices::createInterAdMC(Main& owner) {
    return std::make_unique<InterAdOverlay>(owner);
}
std::shared_ptr<InterLoadMC> OfflineServices::createInterLoadMC(Main& owner) {
    return std::make_shared<InterLoadClip>(owner);
}
std::unique_ptr<Appjisha> OfflineServices::createAppjisha(Main& owner, rt::Stage&, const ServerAddress&, int32_t,
                                                          const std::string&, int32_t, Picture, Picture, Picture) {
    return std::make_unique<OfflineAppjisha>(owner);
}
std::unique_ptr<MyTweet> OfflineServices::createMyTweet(const ServerAddress& domain, const std::string&,
                                                        const std::string&) {
    return std::make_unique<SharePage>(domain);
}
std::unique_ptr<MyMovie> OfflineServices::createMyMovie() { return std::make_unique<OfflineMovie>(); }
MyDB& OfflineServices::myDB() { return *db_; }
std::unique_ptr<QmPushIOS> OfflineServices::createQmPushIOS(const std::string&, const std::string&,
                                                            const ServerAddress&, MyFileObject&) {
    return std::make_unique<OfflinePush>();
}

}  // namespace zelko
