/*
 * Keeps a clip and a separately positioned web page together over the visible area. The
 * constructor fits the artwork, builds the page address and leaves the clip off the screen.
 * `_start` brings the clip in and starts the page, whose callbacks update `stat` and end the
 * loading animation on success. `call_stop` moves the clip away, stops the page and reports to the
 * host.
 */
#include "services/ads/appjisha_overlay.h"

#include "app/main/screen_fit.h"
#include "platform/assets/asset_library.h"
#include "platform/runtime/device.h"
#include "platform/runtime/input.h"
#include "services/ads/page_rules.h"

namespace zelko {

namespace {
constexpr double kAppjishaHiddenY = -2000;
constexpr double kPageWidth = 620;
constexpr double kPageHeightOff = 120;
// The holders' sizes in the artwork, which the pictures fill.
constexpr double kBackgroundW = 640, kBackgroundH = 960;
constexpr double kCloseSize = 80;
constexpr double kHeaderW = 640, kHeaderH = 100;

// Stretches the picture to the holder's artwork size: a 320 by 480 picture in a 640 by 960 holder
// gets a scale of 2. A missing or zero-sized picture adds nothing, which also avoids dividing by
// zero.
void fill(rt::Container& holder, const AppjishaOverlay::Picture& picture, double width, double height) {
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
    auto bitmap = std::make_shared<rt::Bitmap>(picture);
    bitmap->smoothing = false;
    bitmap->scaleX = width / picture->width();
    bitmap->scaleY = height / picture->height();
    holder.addChild(bitmap);
}
}  // namespace

AppjishaOverlay::AppjishaOverlay(OverlayHost& host, rt::WebViewFactory views, const ServerAddress& domain,
                                 int32_t appID, const std::string& vNo, Picture background, Picture closeButton,
                                 Picture header, const OverlaySettings& settings)
    : host_(host),
      clip_(rt::AssetLibrary::instance().createClip("Appjisha")),
      page_(std::move(views), {kAppjishaHiddenY, false}, settings.clickTrackerHost) {
    const rt::Device& device = host_.device();
    VisibleSize visible = fitScreen(device);
    displayWidth = visible.width;
    displaynHeight = visible.height;

    clip_->name = "ad_appJisha";
    auto* haikei = clip_->findAs<rt::Container>("haikei");
    auto* close = clip_->findAs<rt::Container>("close_btn");
    auto* moji = clip_->findAs<rt::Container>("moji");
    auto* inner = clip_->findAs<rt::Container>("_in");
    loading_ = clip_->findAs<rt::Clip>("loading");
    fill(*haikei, background, kBackgroundW, kBackgroundH);
    fill(*close, closeButton, kCloseSize, kCloseSize);
    fill(*moji, header, kHeaderW, kHeaderH);

    // The artwork is drawn for 640 by 960, so half the extra size moves its parts to the visible
    // edges: at 720 by 1120, dx = 40 and dy = 80.
    const double dx = (displayWidth - 640) / 2.0, dy = (displaynHeight - 960) / 2.0;
    close->y -= dy;
    close->x += dx;
    moji->y -= dy;
    moji->x -= dx;
    inner->y -= dy;
    inner->x -= dx;
    const double innerW = displayWidth - 20, innerH = displaynHeight - kPageHeightOff;
    // Measured in the holder's own coordinates, so its current scale doesn't enter the result;
    // empty bounds leave the scale untouched.
    const rt::Rect art = inner->getBounds(inner);
    if (art.width > 0 && art.height > 0) {
        inner->scaleX = innerW / art.width;
        inner->scaleY = innerH / art.height;
    }

    page_.setUrl(domain.url("/prof/index_ver3.php?app_id=" + std::to_string(appID) + "&v_no=" + vNo + "&width=" +
                            std::to_string(static_cast<int>(kPageWidth)) + "&height=" +
                            std::to_string(displaynHeight - static_cast<int>(kPageHeightOff)) +
                            "&airVer=" + std::to_string(airVersion(device.descriptor))));
    page_.onShown = [this] { _complete(); };
    page_.onFailed = [this] { _error(); };
    page_.createView();
    closePress_ = close->listen(rt::kPress, [this](rt::Event&) { call_stop(0); });
    clip_->x = clip_->y = kOffScreen;
    host_.overlayParent().addChild(clip_);
    // The rectangle assumes the clip at 0,0, where `_start` puts it, and adds the parent's
    // vertical offset because the page is placed apart from the clip.
    page_.setRect(inner->x, inner->y + host_.overlayParent().y, innerW, innerH);
    loading_->visible = false;
    loading_->stop();
}

AppjishaOverlay::~AppjishaOverlay() = default;

void AppjishaOverlay::_start() {
    host_.overlayParent().addChild(clip_);  // on top of the entry object's children
    // A page whose view is gone counts as not loaded. This must come before the test of `stat`, or
    // the loading animation would be skipped.
    if (!page_.hasView()) stat = 0;
    clip_->x = clip_->y = 0;
    if (stat != 2) {
        loading_->visible = true;
        loading_->play();
    }
    page_.start();
}

void AppjishaOverlay::_complete() {
    loading_->visible = false;
    loading_->stop();
    stat = 2;
    clip_->x = clip_->y = 0;
}

void AppjishaOverlay::_error() { stat = 9; }

// Also works when the overlay isn't open: the host is told on every call, even if there is no view
// to stop.
void AppjishaOverlay::call_stop(int32_t flag) {
    clip_->x = clip_->y = kOffScreen;
    if (page_.hasView()) page_._stop();
    host_.call_appJisha_stop(flag);
}

}  // namespace zelko
