/*
 * Plays a web view by script: load only notes the address, and a later finish, fail or follow runs
 * the handlers, so no outcome arrives from inside load.
 */
#include "platform/webview/fake_web_view.h"

#include <algorithm>

#include "platform/base/game_error.h"

namespace rt {

void FakeWebView::load(const std::string& url) {
    if (disposed) return;
    if (refuseLoads) throw GameError("web view: load refused");
    loads.push_back(url);
    requested_ = url;
}

void FakeWebView::dispose() {
    clearHandlers();
    attached_ = false;
    disposed = true;
}

void FakeWebView::finish(const std::string& title, const std::string& location) {
    // Without a redirect the page lands where it was asked: load("a") then finish("T") makes
    // location() "a".
    location_ = location.empty() ? requested_ : location;
    title_ = title;
    if (onComplete) onComplete();
}

void FakeWebView::fail() {
    if (onError) onError();
}

bool FakeWebView::follow(const std::string& target) {
    WebNavigation nav{target};
    if (onNavigate) onNavigate(nav);
    if (nav.cancelled) return false;
    // The next finish now arrives at the link, though loads does not list it.
    requested_ = target;
    return true;
}

WebViewFactory FakeWebViews::factory() {
    return [this] {
        auto view = std::make_unique<FakeWebView>();
        ++made_;
        alive_.push_back(view.get());
        view->onDestroyed = [this](FakeWebView* v) { std::erase(alive_, v); };
        return view;
    };
}

}  // namespace rt
