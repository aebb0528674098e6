#pragma once
#include <string>
#include <utility>

#include "platform/time/timers.h"
#include "platform/webview/web_view.h"

namespace rt {

// The desktop's web view: there is no web engine, so every load reports an error on the next
// run of the timers. It keeps the viewport and attachment so callers behave as elsewhere.
// Given a page title, every load instead completes with that title (nothing is drawn): the
// stand-in of pages that always load, for whole-game checks.
class NoEngineWebView final : public WebView {
public:
    explicit NoEngineWebView(Timers& timers, std::string pageTitle = {})
        : timers_(timers), pageTitle_(std::move(pageTitle)) {}
    ~NoEngineWebView() override;

    void load(const std::string& url) override;
    void stop() override;
    void dispose() override;
    void setAttached(bool attached) override { attached_ = attached; }
    bool attached() const override { return attached_; }
    void setViewport(const WebViewport& viewport) override { viewport_ = viewport; }
    WebViewport viewport() const override { return viewport_; }
    std::string location() const override { return location_; }
    std::string title() const override { return title_; }

private:
    Timers& timers_;
    Timers::Id pending_ = 0;
    bool disposed_ = false;
    bool attached_ = false;
    WebViewport viewport_;
    std::string location_;
    std::string pageTitle_, title_;
};

}  // namespace rt
