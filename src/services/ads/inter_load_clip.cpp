#include "services/ads/inter_load_clip.h"

#include "app/main/main.h"
#include "app/ui/art_child.h"
#include "platform/assets/asset_library.h"

namespace zelko {

InterLoadClip::InterLoadClip(Main& main)
    : main_(main), clip_(rt::AssetLibrary::instance().createClip("InterLoadMC")) {
    clip_->name = "interLoadMC";
    auto& effect = artChild(*clip_, "_mc._effectMC");
    clip_->addFrameScript(kAskAgainFrame, [this, &effect] {
        effect.visible = false;
        main_.videoRewards->sceneChangeInterDisp();
    });
    clip_->addFrameScript(kLastFrame, [this] {
        // Clearing the entry object's hold may end this object: keep what is used after it.
        std::shared_ptr<rt::Clip> clip = clip_;
        Main& main = main_;
        clip->stop();
        clip->removeFromParent();
        main.interLoadMC.reset();
    });
}

InterLoadClip::~InterLoadClip() = default;

}  // namespace zelko
