#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/time/clock.h"
#include "platform/time/timers.h"
#include "platform/webview/owned_web_view.h"
#include "platform/webview/web_view.h"
#include "services/ads/ad.h"
#include "services/ads/ad_slot_host.h"

namespace zelko {

// One web-view ad slot. Its page loads in the background and is judged by its title; the view
// is shown only when the page is good, the slot is started, not suspended and no full-screen
// overlay is up. A hidden view is moved off the stage, never made invisible. A repeating
// 10-second tick, from the first start on, reloads a failed page every 10 ticks (started or
// not) and a started page every 60. Links the slot's own good page starts leave for the system
// browser unless the link rule list keeps them in the view.
class AdSlot final : public Ad {
public:
    static constexpr double kTickMs = 10'000;
    static constexpr int32_t reload_sec = 60;
    static constexpr int32_t reload_sec_ng = 10;
    static constexpr double kLoadGiveUpMs = 5000;

    // `pageUrl` is host, path and fixed query; the device query is added to it. The view is
    // made at once, parked; nothing is loaded yet.
    AdSlot(AdSlotHost& host, rt::Timers& timers, const rt::Clock& clock, rt::WebViewFactory views,
           const std::string& pageUrl);
    ~AdSlot() override;
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;

    void _setDisplayFotter() override;
    void _set(double x, double y, double width, double height) override;
    void _set_location(double x, double y, double width, double height) override;
    // Raises "no adNG!!!!!!!!!!!!!!" before the link rule list exists.
    void _start() override;
    void _stop() override;
    void _chudan() override;
    void _onActive() override;
    void _reload() override;
    bool is_conmplete() const override { return ngFlg == 0 && compFlg == 1; }

    // "DISPLAY_OK", "DISPLAY_NG" and "CLICK".
    std::function<void(const std::string&)> onNotice;

    const std::string& adUrl() const { return adUrl_; }
    const std::string& adUrl_ram() const { return adUrl_ram_; }
    rt::WebView* view() const { return view_.get(); }

    int32_t ngFlg = 99;
    int32_t compFlg = 0;
    int32_t StartFlg = 0;
    int32_t chudanFlg = 0;
    int32_t load_chu_flg = 0;
    int32_t timerCnt = 0;
    int32_t timerFlg = 0;
    int32_t adX = 0, adY = 0, adW = 0, adH = 0;

private:
    bool good() const { return is_conmplete(); }
    bool failedOrUndecided() const { return ngFlg == 1 || ngFlg == 99; }
    bool blocked() const { return host_.overlayUp(); }
    void createView();
    void suspend();
    void show();
    void hide();
    void park();
    void notice(const char* what);
    void onComplete();
    void onError();
    // A link of the slot's own good page that no rule keeps leaves for the system browser;
    // what stays in the view goes ahead only to an http or https address.
    void onNavigate(rt::WebNavigation& nav);
    bool leavesForTheBrowser(const std::string& target) const;
    void tick();

    AdSlotHost& host_;
    rt::Timers& timers_;
    const rt::Clock& clock_;
    rt::WebViewFactory views_;
    std::string adUrl_, adUrl_ram_;
    double load_time = 0;
    rt::OwnedWebView view_;
    std::unique_ptr<rt::Timer> timer_;
};

}  // namespace zelko
