/*
 * Drives the full-screen ad from showing to closing: _start() puts the clip on top, sets a time
 * limit and starts the page, whose callbacks then lead to _complete() or _error(). The close
 * button and an expired limit both end in call_zengamen_stop(), which takes the clip off the
 * display and tells the host. stat decides what may still happen: the limit acts only at 0, and 9
 * keeps later starts from loading anything.
 */
#include "services/ads/zengamen_overlay.h"

#include "app/main/screen_fit.h"
#include "platform/assets/asset_library.h"
#include "platform/base/int32.h"
#include "platform/runtime/device.h"
#include "platform/runtime/input.h"
#include "services/ads/page_rules.h"

namespace zelko {

namespace {
// The page is 400 high, so at this y its lower edge lies at -600, above the visible area.
constexpr double kZengamenHiddenY = -1000;
}  // namespace

ZengamenOverlay::ZengamenOverlay(OverlayHost& host, rt::Timers& timers, rt::WebViewFactory views,
                                 const ServerAddress& domain, int32_t appID, const std::string& vNo, int32_t design,
                                 const OverlaySettings& settings)
    : host_(host),
      timers_(timers),
      clip_(rt::AssetLibrary::instance().createClip("Zengamen")),
      page_(std::move(views), {kZengamenHiddenY, true}, settings.clickTrackerHost) {
    const rt::Device& device = host_.device();
    VisibleSize visible = fitScreen(device);
    // Unlike the entry object's, this area is not capped at 1160.
    if (visible.height == 1160) visible.height = rt::toInt32(static_cast<double>(device.screenHeight) / device.screenWidth * 640);
    displayWidth = visible.width;
    displaynHeight = visible.height;
    // The address carries the display size, so it is built after both dimensions are settled.
    page_.setUrl(domain.url("/app_cm/300x250_disp_ver2.php?app_id=" + std::to_string(appID) +
                            "&d_h=" + std::to_string(displaynHeight) + "&d_w=" + std::to_string(displayWidth) +
                            "&v_no=" + vNo + "&airVer=" + std::to_string(airVersion(device.descriptor))));
    page_.onShown = [this] { _complete(); };
    page_.onFailed = [this] { _error(); };

    clip_->name = "ad_zengamen";
    waku_ = clip_->findAs<rt::Clip>("ad_waku");
    loading_ = clip_->findAs<rt::Clip>("loading");
    waku_->gotoAndStop(design == 0 || design == 1 ? 1 : 2);
    closePress_ = clip_->findAs<rt::DisplayObject>("ad_waku.close_btn")->listen(rt::kPress, [this](rt::Event&) {
        call_zengamen_stop(0);
    });
    waku_->visible = false;
    clip_->x = clip_->y = kOffScreen;
    loading_->stop();
}

// The timer's callback holds this object, so a pending limit must not outlive it.
ZengamenOverlay::~ZengamenOverlay() { dropTimeLimit(); }

void ZengamenOverlay::dropTimeLimit() {
    if (timeLimit_ != 0) timers_.clear(timeLimit_);
    timeLimit_ = 0;
}

void ZengamenOverlay::_start() {
    // On a 640-wide area the page is centred: 80 + 480 + 80.
    page_.setRect(80, 300, 480, 400);
    clip_->visible = true;
    waku_->visible = false;
    loading_->visible = true;
    loading_->play();
    host_.overlayParent().addChild(clip_);  // on top of the entry object's children
    // After a failure the clip is still added to the parent, but it stays at kOffScreen where
    // _error() put it.
    if (stat == 9) return;
    stat = 0;
    clip_->x = clip_->y = 0;
    // A limit left from an earlier showing must not close this one.
    dropTimeLimit();
    timeLimit_ = timers_.setTimeout(kTimeLimitMs, [this] {
        // The id is spent once the timer fires; zeroing it keeps dropTimeLimit() from clearing it
        // again.
        timeLimit_ = 0;
        if (stat == 0 && page_.StartFlg() == 1) call_zengamen_stop(0);
    });
    // Comes last because a load that throws runs _error() inside this call, and that must find the
    // limit set to drop it and its stat of 9 not overwritten.
    page_.start();
}

void ZengamenOverlay::_complete() {
    waku_->visible = true;
    dropTimeLimit();
    loading_->visible = false;
    loading_->stop();
    stat = 2;
    clip_->x = clip_->y = 0;
    host_.call_zengamen_ok();
}

void ZengamenOverlay::_error() {
    stat = 9;
    dropTimeLimit();
    clip_->x = clip_->y = kOffScreen;
    page_._stop();
    host_.call_zengamen_ng();
}

void ZengamenOverlay::call_zengamen_stop(int32_t flag) {
    dropTimeLimit();
    // The clip has no parent if it is closed before its first start or closed twice.
    if (auto* parent = clip_->parent()) parent->removeChild(clip_.get());
    clip_->visible = false;
    clip_->x = clip_->y = kOffScreen;
    loading_->stop();
    page_._stop();
    page_.markNotGood();
    host_.call_zengamen_stop(flag);
}

}  // namespace zelko
