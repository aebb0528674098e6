/*
 * Opens and closes the save panel around an ad slot owned by the entry object, with `dispFlg`
 * preventing a second opening and the close button hiding the panel before it hands control back.
 */
#include "services/ads/inter_ad_overlay.h"

#include "app/main/main.h"
#include "app/ui/art_child.h"
#include "platform/assets/asset_library.h"
#include "platform/runtime/input.h"

namespace zelko {

namespace {
// The navigator's awake loop; frame 1 is its sleeping frame.
constexpr int kNaviLoopStart = 2;
}  // namespace

InterAdOverlay::InterAdOverlay(Main& main)
    : main_(main), clip_(rt::AssetLibrary::instance().createClip("InterAdMC")) {
    clip_->name = "interAdMC";
    clip_->visible = false;
    artChild(*clip_, "ad_dummy").visible = false;
    for (const char* design : {"_saveDesign", "_fukkiDesign"}) {
        auto& navi = artChild<rt::Clip>(*clip_, std::string(design) + "._navi");
        navi.addFrameScript(navi.totalFrames(), [&navi] { navi.gotoAndPlay(kNaviLoopStart); });
    }
    closeRelease_ = artChild(*clip_, "close_btn").listen(rt::kRelease, [this](rt::Event&) { close(); });
}

InterAdOverlay::~InterAdOverlay() = default;

bool InterAdOverlay::_start() {
    // Closing an overlay can resume the ad slots through the entry object, so both closings come
    // before `ad_chudan_all`; the reverse order could leave slots active behind the panel.
    if (main_.ad_appJisha) main_.ad_appJisha->call_stop(0);
    if (main_.ad_zengamen && main_.ad_zengamen->adZengamen().StartFlg() == 1) main_.ad_zengamen->call_zengamen_stop(0);
    main_.ad_chudan_all();
    if (dispFlg == 1) return false;
    dispFlg = 1;
    clip_->visible = true;
    const rt::DisplayObject& rect = artChild(*clip_, "ad_dummy");
    // The hidden `ad_dummy` only marks the place. The slot is laid there before it starts, so
    // starting doesn't show it at an earlier position.
    const rt::Rect at = rect.getBounds(clip_.get());
    main_.ad_600_500->_set_location(at.x, at.y, at.width, at.height);
    main_.ad_600_500->_start();
    main_.addChild(clip_);
    return true;
}

void InterAdOverlay::closeSilently() {
    clip_->visible = false;
    main_.ad_600_500->_stop();
    dispFlg = 0;
}

void InterAdOverlay::close() {
    closeSilently();
    main_.ad_chudan_all();
    main_.houchiClose();
}

}  // namespace zelko
