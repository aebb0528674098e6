#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/clip.h"
#include "platform/events/event_dispatcher.h"
#include "platform/time/timers.h"
#include "services/ads/overlay_host.h"
#include "services/ads/overlay_web_page.h"
#include "services/ads/zengamen.h"
#include "services/app_server/server_address.h"

namespace zelko {

// The start-up full-screen ad: a 480 by 400 page in a frame with a close button over a dimmed
// background. A page not shown within 3 seconds closes it silently; a failed page turns it off
// for the rest of the run.
class ZengamenOverlay final : public Zengamen {
public:
    static constexpr double kTimeLimitMs = 3000;
    static constexpr double kOffScreen = -3000;

    // `design` 0 or 1 picks the frame's first look, anything else its second.
    ZengamenOverlay(OverlayHost& host, rt::Timers& timers, rt::WebViewFactory views, const ServerAddress& domain,
                    int32_t appID, const std::string& vNo, int32_t design, const OverlaySettings& settings = {});
    ~ZengamenOverlay() override;
    ZengamenOverlay(const ZengamenOverlay&) = delete;
    ZengamenOverlay& operator=(const ZengamenOverlay&) = delete;

    rt::DisplayObject& view() override { return *clip_; }
    OverlayPage& adZengamen() override { return page_; }
    OverlayWebPage& page() { return page_; }
    void _start() override;
    void call_zengamen_stop(int32_t flag) override;

    // 0 loading or never shown, 2 page shown, 9 failed for good.
    int32_t stat = 0;
    int32_t displayWidth = 640;
    int32_t displaynHeight = 960;

private:
    void _complete();
    void _error();
    void dropTimeLimit();

    OverlayHost& host_;
    rt::Timers& timers_;
    std::shared_ptr<rt::Clip> clip_;
    rt::Clip* waku_ = nullptr;
    rt::Clip* loading_ = nullptr;
    OverlayWebPage page_;
    rt::Timers::Id timeLimit_ = 0;
    rt::Subscription closePress_;
};

}  // namespace zelko
