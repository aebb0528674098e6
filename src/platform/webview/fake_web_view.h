#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/webview/web_view.h"

namespace rt {

// A scripted web view for tests: records what it is asked, and the test decides when and how
// each load ends and which links the page follows.
class FakeWebView final : public WebView {
public:
    ~FakeWebView() override {
        if (onDestroyed) onDestroyed(this);
    }
    void load(const std::string& url) override;
    void stop() override { ++stops; }
    void dispose() override;
    void setAttached(bool a) override { attached_ = a; }
    bool attached() const override { return attached_; }
    void setViewport(const WebViewport& v) override { viewport_ = v; }
    WebViewport viewport() const override { return viewport_; }
    std::string location() const override { return location_; }
    std::string title() const override { return title_; }

    // The page asked for last arrives (or `location` instead, when it was redirected).
    void finish(const std::string& title, const std::string& location = "");
    void fail();
    // The page follows a link; true when it went ahead in the view (which then shows it).
    bool follow(const std::string& target);

    // Raise a GameError from every load while set.
    bool refuseLoads = false;
    std::vector<std::string> loads;
    int stops = 0;
    bool disposed = false;
    std::function<void(FakeWebView*)> onDestroyed;

private:
    bool attached_ = false;
    WebViewport viewport_;
    std::string location_, title_, requested_;
};

// Makes fake views and follows them, so tests reach the views their code made. It must outlive
// them.
class FakeWebViews {
public:
    WebViewFactory factory();
    // The views alive, oldest first; the last one made and alive, or null.
    const std::vector<FakeWebView*>& alive() const { return alive_; }
    FakeWebView* last() const { return alive_.empty() ? nullptr : alive_.back(); }
    int made() const { return made_; }

private:
    std::vector<FakeWebView*> alive_;
    int made_ = 0;
};

}  // namespace rt
