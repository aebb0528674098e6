#include "app/scenes/aux_clips.h"

#include "platform/display/clip.h"

namespace zelko {

void attachAuxClips(rt::DisplayObject& root) {
    auto* clip = dynamic_cast<rt::Clip*>(&root);
    if (clip) {
        const std::string& kind = clip->className();
        if (kind == "TransparentHold") {
            clip->addFrameScript(1, [clip] {
                clip->alpha = 0;
                clip->stop();
            });
        } else if (kind == "LayoutGuide") {
            clip->addFrameScript(1, [clip] { clip->removeFromParent(); });
        } else if (kind == "DimCover") {
            clip->addFrameScript(1, [clip] {
                clip->stop();
                clip->mouseEnabled = false;
                clip->mouseChildren = false;
            });
        }
    }
    if (auto* c = dynamic_cast<rt::Container*>(&root))
        for (const auto& child : c->children()) attachAuxClips(*child);
}

}  // namespace zelko
