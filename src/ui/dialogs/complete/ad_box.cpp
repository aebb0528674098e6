/*
 * Runs the shared part of a dialog that carries a rectangle ad: opening animation, ad placement,
 * close button and fade-out. The owner calls _init once the host exists, then open(), which plays
 * the art up to the frame where the ad box appears. A tap on the close button stops the ad, fades
 * the dialog and reports through the faded callback. close() hides everything at once without that
 * report, and _remove() undoes the registrations.
 */
#include "ui/dialogs/complete/ad_box.h"

#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"
#include "scene/popup/thread_capture.h"
#include "ui/dialogs/complete/ad_dialog_host.h"
#include "ui/dialogs/complete/rectangle_ad.h"
#include "app/ui/art_child.h"

namespace zelko {

AdBox::AdBox(IThreadObject& dialog, const char* linkage)
    : dialog_(dialog),
      art_(rt::AssetLibrary::instance().createClip(linkage)),
      close_(&artChild(*art_, "close_btn")),
      waku_(&artChild(*art_, "_waku")),
      rect_(&artChild(*art_, "_rect")),
      fade_(dialog, kFadeOutMs) {
    art_->name = "art";
    dialog.addChild(art_);
    art_->stop();
    // The animation halts here and the ad box opens. The callback gets the result of
    // openRectangleBox, and the close button appears whatever that result is.
    art_->addFrameScript(kOpenFrame, [this] {
        art_->stop();
        // Without _init there is no ad to open, so only the animation stops.
        if (!host_) return;
        const bool ready = openRectangleBox(host_->rectangleAd(), *waku_);
        close_->visible = true;
        if (opened_) opened_(ready);
    });
}

AdBox::~AdBox() = default;

void AdBox::_init(AdDialogHost& host, std::function<void(bool)> opened, std::function<void()> faded) {
    host_ = &host;
    dialog_.visible = false;
    host.popupHolder().addObserver(dialog_);
    dialog_.myCapture(&host.popupHolder());
    opened_ = std::move(opened);
    faded_ = std::move(faded);
    // Registered after host_ is set, which lets onClose use the pointer unchecked.
    closeTap_ = close_->listen(rt::kClick, [this](rt::Event&) { onClose(); });
}

AdDialogHost& AdBox::host() const {
    // Turns a call made too early into a named error instead of a null dereference.
    if (!host_) throw rt::GameError(art_->className() + ": used before _init");
    return *host_;
}

void AdBox::reset() {
    rect_->visible = false;
    waku_->visible = false;
    close_->visible = false;
    art_->gotoAndStop(1);
    // Makes the dialog opaque again after an earlier fade-out.
    dialog_.alpha = 1;
}

void AdBox::open() {
    dialog_.x = 320;
    dialog_.y = 480;
    dialog_.visible = true;
    art_->gotoAndPlay(1);
    // Must follow the move to 320, 480, as the ad's place is computed from the dialog's bounds on
    // the stage.
    placeAd();
}

void AdBox::placeAd() {
    // The dialog is drawn around its centre: the marker's place from the centre of its bounds.
    const rt::Rect b = dialog_.getBounds(&rt::Runtime::current().stage());
    // With bounds starting at x 100 and 440 wide, the centre is 320; a marker at -150 puts the ad
    // at 100 - 150 + 220 = 170.
    host().rectangleAd()._set_location(b.x + rect_->x + b.width / 2, b.y + rect_->y + b.height / 2, rect_->width(),
                                       rect_->height());
}

void AdBox::close() {
    // Stops a fade in progress, so the dialog can be hidden in the middle of one.
    fade_.stop();
    art_->stop();
    dialog_.visible = false;
    if (host_) host_->rectangleAd()._stop();
}

void AdBox::_remove() {
    if (host_) host_->popupHolder().deleteObserver(dialog_);
    fade_.stop();
    closeTap_.remove();
}

void AdBox::onClose() {
    // Further taps during the fade are ignored, so the fade does not restart.
    if (fade_.playing()) return;
    // The ad stops before the fade begins rather than staying up while the dialog fades.
    host_->rectangleAd()._stop();
    fade_.fadeOut([this] {
        if (faded_) faded_();
    });
}

}  // namespace zelko
