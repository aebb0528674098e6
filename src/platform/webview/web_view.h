#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rt {

// A rectangle of a web view's viewport, in stage units.
struct WebViewport {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WebViewport&) const = default;
};

// A navigation the page itself starts; a handler may keep it from happening in the view.
struct WebNavigation {
    std::string target;
    bool cancelled = false;
    void cancel() { cancelled = true; }
};

// A native web page laid over the stage. Outcomes of a load arrive through the handlers, never
// from inside `load`; a load that cannot even be asked for raises a GameError.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void load(const std::string& url) = 0;
    virtual void stop() = 0;
    // Releases the view; every call after it is ignored and no handler runs again.
    virtual void dispose() = 0;

    virtual void setAttached(bool attached) = 0;
    virtual bool attached() const = 0;
    virtual void setViewport(const WebViewport& viewport) = 0;
    virtual WebViewport viewport() const = 0;

    // The address shown now and the title of the page shown.
    virtual std::string location() const = 0;
    virtual std::string title() const = 0;

    std::function<void()> onComplete;
    std::function<void()> onError;
    std::function<void(WebNavigation&)> onNavigate;

    void clearHandlers() {
        onComplete = nullptr;
        onError = nullptr;
        onNavigate = nullptr;
    }
};

// Makes a new, detached web view.
using WebViewFactory = std::function<std::unique_ptr<WebView>()>;

}  // namespace rt
