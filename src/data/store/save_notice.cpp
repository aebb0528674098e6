/*
 * Shows a clip chosen by the failure cause on top of the stage and lets a timer take it off again.
 * When the clip cannot be set up, the object stays without art or timer.
 */
#include "data/store/save_notice.h"

#include "data/store/cause_label.h"
#include "platform/assets/asset_library.h"
#include "platform/base/trace.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {
// Horizontally centred, below the top bar.
constexpr double kNoticeX = 20;
constexpr double kNoticeY = 150;
}  // namespace

SaveNotice::SaveNotice(rt::StorageCause cause) {
    try {
        art_ = rt::AssetLibrary::instance().createClip("MFO_SAVE_NOTICE");
        art_->gotoAndStop(causeLabel(cause));
    } catch (const rt::GameError& e) {
        rt::trace(std::string("save store: no save notice: ") + e.what());
        // The clip may exist already if gotoAndStop was what threw, so it is dropped here.
        art_.reset();
        return;
    }
    art_->name = "save_notice";
    art_->x = kNoticeX;
    art_->y = kNoticeY;
    art_->mouseEnabled = false;
    art_->mouseChildren = false;
    top_.emplace(art_);
    hide_ = rt::Runtime::current().timers().setTimeout(kShowMs, [this] {
        // Cleared so that the destructor does not cancel a timer that has already fired.
        hide_ = 0;
        top_.reset();
    });
}

SaveNotice::~SaveNotice() {
    // The callback holds this, so a pending timer must not outlive the notice.
    if (hide_ && rt::Runtime::exists()) rt::Runtime::current().timers().clear(hide_);
}

}  // namespace zelko
