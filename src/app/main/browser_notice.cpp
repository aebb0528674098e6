/*
 * Keeps one clip and one single-shot timer: show() puts the clip on the stage and the timer's end
 * takes it off.
 */
#include "app/main/browser_notice.h"

#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"

namespace zelko {

BrowserNotice::BrowserNotice(rt::Container& stage, rt::Timers& timers)
    : stage_(stage), view_(rt::AssetLibrary::instance().createClip("BrowserNotice")), hide_(timers, kShowMs, 1) {
    view_->name = "browserNotice";
    view_->x = 60;
    view_->y = 800;
    view_->mouseEnabled = false;
    hide_.onComplete = [this] { view_->removeFromParent(); };
}

// The stage shares ownership of the clip, so without this it would stay visible after its timer is
// gone.
BrowserNotice::~BrowserNotice() { view_->removeFromParent(); }

void BrowserNotice::show() {
    stage_.addChild(view_);  // on top, also of what went on the stage after it
    hide_.reset();
    hide_.start();
}

bool BrowserNotice::showing() const { return view_->parent() == &stage_; }

}  // namespace zelko
