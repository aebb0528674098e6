#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/events/event_dispatcher.h"
#include "services/ads/appjisha.h"
#include "services/ads/overlay_host.h"
#include "services/ads/overlay_web_page.h"
#include "services/app_server/server_address.h"

namespace zelko {

// The maker's page of its other apps over the whole visible area, with a header and a close
// button. Its page stays loaded between openings; a failed page leaves it open with its loading
// animation until the player closes it, and the next opening loads again.
class AppjishaOverlay final : public Appjisha {
public:
    using Picture = std::shared_ptr<const rt::BitmapData>;
    static constexpr double kOffScreen = -3000;

    // Lays itself out for the visible area, adds itself to the entry object off the screen and
    // makes its page's view.
    AppjishaOverlay(OverlayHost& host, rt::WebViewFactory views, const ServerAddress& domain, int32_t appID,
                    const std::string& vNo, Picture background, Picture closeButton, Picture header,
                    const OverlaySettings& settings = {});
    ~AppjishaOverlay() override;
    AppjishaOverlay(const AppjishaOverlay&) = delete;
    AppjishaOverlay& operator=(const AppjishaOverlay&) = delete;

    rt::DisplayObject& view() override { return *clip_; }
    OverlayPage& adZengamen() override { return page_; }
    OverlayWebPage& page() { return page_; }
    void _start() override;
    void call_stop(int32_t flag) override;

    // 0 not loaded, 2 shown at least once and still loaded, 9 the last load failed.
    int32_t stat = 0;
    int32_t displayWidth = 640;
    int32_t displaynHeight = 960;

private:
    void _complete();
    void _error();

    OverlayHost& host_;
    std::shared_ptr<rt::Clip> clip_;
    rt::Clip* loading_ = nullptr;
    OverlayWebPage page_;
    rt::Subscription closePress_;
};

}  // namespace zelko
