#pragma once
#include <memory>

#include "platform/webview/web_view.h"

namespace rt {

// Holds a web view. Dropping it stops, detaches and disposes the view at once but frees it only
// at the next drop or with the holder, so a view may be dropped from inside its own handler.
class OwnedWebView {
public:
    OwnedWebView() = default;
    ~OwnedWebView() { drop(); }
    OwnedWebView(const OwnedWebView&) = delete;
    OwnedWebView& operator=(const OwnedWebView&) = delete;

    void reset(std::unique_ptr<WebView> view) {
        drop();
        view_ = std::move(view);
    }
    void drop() {
        if (!view_) return;
        view_->stop();
        view_->clearHandlers();
        view_->setAttached(false);
        view_->dispose();
        retired_ = std::move(view_);
    }

    explicit operator bool() const { return view_ != nullptr; }
    WebView* get() const { return view_.get(); }
    WebView* operator->() const { return view_.get(); }

private:
    std::unique_ptr<WebView> view_;
    std::unique_ptr<WebView> retired_;
};

}  // namespace rt
