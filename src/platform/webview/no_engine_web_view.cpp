/*
 * Answers each load through a zero-delay timer, at most one pending per view, so handlers run
 * after load has returned.
 */
#include "platform/webview/no_engine_web_view.h"

namespace rt {

NoEngineWebView::~NoEngineWebView() { stop(); }

void NoEngineWebView::load(const std::string& url) {
    if (disposed_) return;
    stop();
    location_ = url;
    pending_ = timers_.setTimeout(0, [this] {
        // Forgotten before the handlers run, since one may call load or stop.
        pending_ = 0;
        if (pageTitle_.empty()) {
            if (onError) onError();
            return;
        }
        title_ = pageTitle_;
        if (onComplete) onComplete();
    });
}

void NoEngineWebView::stop() {
    if (pending_ != 0) timers_.clear(pending_);
    pending_ = 0;
}

void NoEngineWebView::dispose() {
    stop();
    clearHandlers();
    attached_ = false;
    disposed_ = true;
}

}  // namespace rt
