#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/webview/owned_web_view.h"
#include "platform/webview/web_view.h"
#include "services/ads/overlay_page.h"

namespace zelko {

// The web page of a full-screen overlay: loads its address with a fresh xram, judges the page
// by its title (the failing words count after its first character), shows it at its rectangle
// while started and sends the overlay's own page's links to the system browser, except those
// to the click tracker.
class OverlayWebPage final : public OverlayPage {
public:
    struct Style {
        // The y of the hidden view.
        double hiddenY;
        // The full-screen ad's page: the view goes with every stop, a failed page detaches it,
        // and a report of a page that ends a failed load only hides it.
        bool transient;
    };

    OverlayWebPage(rt::WebViewFactory views, Style style, std::string clickTrackerHost);
    ~OverlayWebPage() override;
    OverlayWebPage(const OverlayWebPage&) = delete;
    OverlayWebPage& operator=(const OverlayWebPage&) = delete;

    void setUrl(std::string url) { adUrl_ = std::move(url); }
    // Fractions cut off. Makes the view, hidden, when there is none.
    void setRect(double x, double y, double width, double height);
    // Makes the view (attached, page undecided, hidden) when there is none.
    void createView();
    // Drops the view's handlers, detaches and destroys it.
    void _deleteWebView() override;
    bool hasView() const { return static_cast<bool>(view_); }

    // Shows a good page at once, else loads the page anew.
    void start();
    int32_t StartFlg() const override { return StartFlg_; }
    // Not started; the full-screen ad's view is destroyed, the other view hidden.
    void _stop() override;
    // Forgets that the page was good, so the next start loads it anew.
    void markNotGood() { compFlg = 0; }

    // The page is shown / failed.
    std::function<void()> onShown;
    std::function<void()> onFailed;

    const std::string& adUrl() const { return adUrl_; }
    const std::string& adUrl_ram() const { return adUrl_ram_; }
    rt::WebView* view() const { return view_.get(); }
    bool good() const { return ngFlg == 0 && compFlg == 1; }

    int32_t ngFlg = 99;
    int32_t compFlg = 0;

private:
    void show();
    void hide();
    void fail();
    void onComplete();
    void onNavigate(rt::WebNavigation& nav);

    rt::WebViewFactory views_;
    Style style_;
    std::string clickTrackerHost_;
    std::string adUrl_, adUrl_ram_;
    rt::WebViewport rect_;
    int32_t StartFlg_ = 0;
    rt::OwnedWebView view_;
};

}  // namespace zelko
