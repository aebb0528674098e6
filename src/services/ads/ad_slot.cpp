/*
 * Runs one web-view ad from building its address to placing it on the stage. `_reload` begins a
 * load, and the view's callbacks settle `ngFlg` (99 undecided, 1 failed) and `compFlg`, which
 * together with `StartFlg` and `chudanFlg` decide whether the view is shown. A timer made at the
 * first start drives later reloads. The host's link rules must exist before `_start`, and
 * suspending during a video destroys the view, so `view_` can be null until a start or resume
 * makes another.
 */
#include "services/ads/ad_slot.h"

#include <utility>

#include "app/util/my_util.h"
#include "platform/base/game_error.h"
#include "platform/base/int32.h"
#include "services/ads/page_rules.h"

namespace zelko {

namespace {
constexpr double kHiddenY = -2000;
constexpr double kParked = -1000;
constexpr int32_t kFooterHeight = 100;
constexpr int32_t kTallestVisible = 1160;
}  // namespace

AdSlot::AdSlot(AdSlotHost& host, rt::Timers& timers, const rt::Clock& clock, rt::WebViewFactory views,
               const std::string& pageUrl)
    : host_(host), timers_(timers), clock_(clock), views_(std::move(views)) {
    SlotScreen s = host_.screen();
    // The device query is read once, at construction. `adUrl_` stays the base that each load
    // extends with `withXram` and that `leavesForTheBrowser` compares against.
    adUrl_ = pageUrl + "&c_h=" + std::to_string(s.screenHeight) + "&c_w=" + std::to_string(s.screenWidth) +
             "&s_h=" + std::to_string(s.stageHeight) + "&s_w=" + std::to_string(s.stageWidth) +
             "&d_h=" + std::to_string(s.displaynHeight) + "&d_w=" + std::to_string(s.displayWidth) +
             "&airVer=" + std::to_string(airVersion(host_.descriptor()));
    createView();
}

AdSlot::~AdSlot() = default;

void AdSlot::createView() {
    view_.reset(views_());
    view_->onComplete = [this] { onComplete(); };
    view_->onError = [this] { onError(); };
    view_->onNavigate = [this](rt::WebNavigation& nav) { onNavigate(nav); };
    view_->setAttached(true);
    park();
}

void AdSlot::notice(const char* what) {
    if (onNotice) onNotice(what);
}

void AdSlot::show() {
    if (!view_) return;
    view_->setViewport({static_cast<double>(adX), static_cast<double>(adY), static_cast<double>(adW),
                        static_cast<double>(adH)});
    notice("DISPLAY_OK");
}

void AdSlot::hide() {
    if (view_)
        view_->setViewport({static_cast<double>(adX), kHiddenY, static_cast<double>(adW), static_cast<double>(adH)});
    notice("DISPLAY_NG");
}

void AdSlot::park() {
    if (view_) view_->setViewport({kParked, kParked, static_cast<double>(adW), static_cast<double>(adH)});
}

void AdSlot::_setDisplayFotter() {
    SlotScreen s = host_.screen();
    // On a 640 by 960 stage, a 768 by 1024 screen is wider: w = 720, so the banner starts at x =
    // -40. A 640 by 1120 screen is taller: h = 1120, so y = 960 + 80 - 100 = 940. The cap of 1160
    // stops y at 960.
    const double r = static_cast<double>(s.screenHeight) / s.screenWidth;
    const double st = static_cast<double>(s.stageHeight) / s.stageWidth;
    if (r == st) {
        _set(0, s.stageHeight - kFooterHeight, s.stageWidth, kFooterHeight);
    } else if (r < st) {
        int32_t w = rt::toInt32(static_cast<double>(s.screenWidth) / s.screenHeight * s.stageHeight);
        _set(-((w - s.stageWidth) / 2), s.stageHeight - kFooterHeight, w, kFooterHeight);
    } else {
        int32_t h = rt::toInt32(static_cast<double>(s.screenHeight) / s.screenWidth * s.stageWidth);
        if (h >= kTallestVisible) h = kTallestVisible;
        _set(0, s.stageHeight + (h - s.stageHeight) / 2 - kFooterHeight, s.stageWidth, kFooterHeight);
    }
}

void AdSlot::_set(double x, double y, double width, double height) {
    _set_location(x, y, width, height);
    if (failedOrUndecided() || timerCnt >= reload_sec) _reload();
}

void AdSlot::_set_location(double x, double y, double width, double height) {
    adX = rt::toInt32(x);
    adY = rt::toInt32(y);
    adW = rt::toInt32(width);
    adH = rt::toInt32(height);
    if (StartFlg == 1 && good() && chudanFlg == 0) show();
    else hide();
}

void AdSlot::_start() {
    // Checked before any flag changes, so a refused start leaves the slot as it was.
    if (!host_.linkRules()) throw rt::GameError("no adNG!!!!!!!!!!!!!!");
    StartFlg = 1;
    if (good() && view_) {
        if (chudanFlg == 1) hide();
        else if (blocked()) suspend();
        else show();
    } else if (failedOrUndecided()) {
        if (!view_) createView();
        _reload();
    }
    // Shown even with a suspend mark: the save overlay suspends every slot, then starts its own.
    if (!blocked() && good()) show();
    // `timerFlg` stays 1 when `tick` stops the timer during an app suspension, so a later `_start`
    // doesn't restart it; `_onActive` does.
    if (timerFlg == 0) {
        if (!timer_) {
            timer_ = std::make_unique<rt::Timer>(timers_, kTickMs);
            timer_->onTimer = [this] { tick(); };
        }
        timer_->start();
        timerFlg = 1;
    }
}

void AdSlot::_stop() {
    StartFlg = 0;
    hide();
}

void AdSlot::_chudan() { suspend(); }

void AdSlot::suspend() {
    if (host_.fukki_no_ad() == 1) {
        // A video ad takes the screen: the view goes for good and a new one comes on resume.
        view_.drop();
        // The loaded page went with the view, so the verdict returns to undecided. A leftover good
        // verdict would keep `_start` from making a new view.
        ngFlg = 99;
        compFlg = 0;
        load_chu_flg = 0;
        notice("DISPLAY_NG");
    } else {
        hide();
    }
    if (timerFlg == 1) chudanFlg = 1;
}

void AdSlot::_onActive() {
    chudanFlg = 0;
    if (view_) {
        if (StartFlg == 1 && good()) {
            show();
        } else if (StartFlg == 1 && failedOrUndecided()) {
            park();
            _reload();
        } else {
            park();
        }
    } else {
        ngFlg = 99;
        compFlg = 0;
        createView();
        if (StartFlg == 1) _reload();
    }
    if (timerFlg == 1 && timer_ && !timer_->running()) timer_->start();
}

void AdSlot::_reload() {
    timerCnt = 0;
    if (!view_) return;
    const double now = clock_.nowMs();
    // A load younger than 5 seconds is left to finish and the new request is dropped. After a load
    // begun at 0 ms, a reload at 3000 only clears `timerCnt`, while one at 5000 stops the old load
    // and begins another.
    if (load_chu_flg == 1 && now - load_time >= kLoadGiveUpMs) {
        view_->stop();
        load_chu_flg = 0;
    }
    if (load_chu_flg == 1) return;
    ngFlg = 0;
    compFlg = 0;
    adUrl_ram_ = withXram(adUrl_);
    load_chu_flg = 1;
    load_time = now;
    try {
        view_->load(adUrl_ram_);
    } catch (const rt::GameError&) {
        // The pending mark stays: the next reload 5 seconds on clears it.
        hide();
        ngFlg = 1;
        compFlg = 0;
    }
}

void AdSlot::onComplete() {
    load_chu_flg = 0;
    if (!view_) return;
    if (ngFlg == 1) {
        hide();
        return;
    }
    const std::string title = view_->title();
    // A further completion with an empty title keeps the good verdict instead of judging the page
    // again.
    if (compFlg == 1 && title.empty()) return;
    if (slotPageFailed(title)) {
        ngFlg = 1;
        hide();
        return;
    }
    ngFlg = 0;
    compFlg = 1;
    if (StartFlg == 1 && chudanFlg == 0) {
        if (blocked()) suspend();
        else show();
    } else {
        hide();
    }
}

void AdSlot::onError() {
    load_chu_flg = 0;
    // An error after the page was judged good doesn't take it down. `_reload` clears `compFlg`
    // first, so a failing reload is still recorded.
    if (good()) return;
    ngFlg = 1;
    compFlg = 0;
    hide();
}

void AdSlot::tick() {
    if (host_.chudanFlg() == 1) {
        timer_->stop();
        return;
    }
    ++timerCnt;
    if (!view_) return;
    // At 10 seconds a tick, a failed page is retried after 100 seconds and a started one reloaded
    // after 600.
    if (ngFlg == 1) {
        if (timerCnt >= reload_sec_ng) {
            timerCnt = 0;
            _reload();
        }
    } else if (timerCnt >= reload_sec && StartFlg == 1) {
        _reload();
    }
}

void AdSlot::onNavigate(rt::WebNavigation& nav) {
    if (!leavesForTheBrowser(nav.target)) {
        cancelUnlessWeb(nav);
        return;
    }
    nav.cancel();
    notice("CLICK");
    MyUtil::webOpen(nav.target);
}

bool AdSlot::leavesForTheBrowser(const std::string& target) const {
    const std::string location = view_->location();
    const std::string cut = withoutXram(location);
    auto rules = host_.linkRules();
    if (!rules || rules->empty()) return false;
    for (const std::string& entry : *rules) {
        // Entries arrive untrimmed, and an empty fragment would be found in every address, so
        // blank entries are skipped.
        std::string fragment = MyUtil::trim(entry);
        if (!fragment.empty() && target.find(fragment) != std::string::npos) return false;
    }
    // The view must still be at the exact address this slot loaded, with a good page, and the
    // target must be another address, so the page loading itself stays in the view.
    return cut == adUrl_ && location == adUrl_ram_ && good() && target != location && target != cut;
}

}  // namespace zelko
