/*
 * Loads one web page for an overlay, judges it when the view reports completion, and passes the
 * verdict to the owner through onShown or onFailed. A new view starts with ngFlg 99, undecided; a
 * passed title sets ngFlg 0 and compFlg 1, and start() then shows the page without loading it
 * again. Hiding moves the view to the style's hidden y, so a page can load out of sight while
 * attached.
 */
#include "services/ads/overlay_web_page.h"

#include <utility>

#include "app/util/my_util.h"
#include "platform/base/game_error.h"
#include "platform/base/int32.h"
#include "services/ads/page_rules.h"

namespace zelko {

OverlayWebPage::OverlayWebPage(rt::WebViewFactory views, Style style, std::string clickTrackerHost)
    : views_(std::move(views)), style_(style), clickTrackerHost_(std::move(clickTrackerHost)) {}

OverlayWebPage::~OverlayWebPage() = default;

void OverlayWebPage::setRect(double x, double y, double width, double height) {
    rect_ = {static_cast<double>(rt::toInt32(x)), static_cast<double>(rt::toInt32(y)),
             static_cast<double>(rt::toInt32(width)), static_cast<double>(rt::toInt32(height))};
    // An existing view is moved out of sight even if it was showing; start() brings it back at the
    // new rectangle.
    if (!view_) createView();
    else hide();
}

void OverlayWebPage::createView() {
    if (view_) return;
    view_.reset(views_());
    view_->onComplete = [this] { onComplete(); };
    view_->onError = [this] {
        ngFlg = 1;
        fail();
    };
    view_->onNavigate = [this](rt::WebNavigation& nav) { onNavigate(nav); };
    view_->setAttached(true);
    ngFlg = 99;
    compFlg = 0;
    hide();
}

void OverlayWebPage::_deleteWebView() { view_.drop(); }

void OverlayWebPage::show() {
    if (!view_) return;
    view_->setAttached(true);
    view_->setViewport(rect_);
}

void OverlayWebPage::hide() {
    if (view_) view_->setViewport({rect_.x, style_.hiddenY, rect_.width, rect_.height});
}

void OverlayWebPage::fail() {
    hide();
    if (style_.transient && view_) view_->setAttached(false);
    if (onFailed) onFailed();
}

void OverlayWebPage::start() {
    StartFlg_ = 1;
    createView();
    if (good()) {
        show();
        if (onShown) onShown();
        return;
    }
    adUrl_ram_ = withXram(adUrl_);
    compFlg = 0;
    try {
        // A load that throws takes the same path as an error the view reports later, so the owner
        // may hear onFailed before start() returns.
        view_->load(adUrl_ram_);
    } catch (const rt::GameError&) {
        ngFlg = 1;
        fail();
    }
}

void OverlayWebPage::_stop() {
    StartFlg_ = 0;
    if (style_.transient) _deleteWebView();
    else hide();
}

void OverlayWebPage::onComplete() {
    if (!view_) return;
    // The error was already reported through fail(), so a completion that follows it must not mark
    // the page good or call onFailed twice.
    if (style_.transient && ngFlg == 1) {
        hide();
        return;
    }
    if (overlayPageFailed(view_->title())) {
        ngFlg = 1;
        fail();
        return;
    }
    ngFlg = 0;
    compFlg = 1;
    // A page that finishes after a stop keeps its good mark but stays hidden until the next start.
    if (StartFlg_ == 1) {
        show();
        if (onShown) onShown();
    }
}

void OverlayWebPage::onNavigate(rt::WebNavigation& nav) {
    const bool tracked = !clickTrackerHost_.empty() && nav.target.find(clickTrackerHost_) != std::string::npos;
    const std::string location = view_->location();
    const std::string cut = withoutXram(location);
    // The link leaves for the system browser only while the view still stands on the exact address
    // start() loaded, and only if it points somewhere other than that page, with or without its
    // xram.
    if (!tracked && cut == adUrl_ && nav.target != location && nav.target != cut && good() && location == adUrl_ram_) {
        nav.cancel();
        MyUtil::webOpen(nav.target);
        return;
    }
    cancelUnlessWeb(nav);
}

}  // namespace zelko
