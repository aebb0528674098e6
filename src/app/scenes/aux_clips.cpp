/*
 * Recognises helper clips by class name and gives them a script for their first frame. The tree
 * already under the root is walked once, and a listener then handles what comes on the stage
 * later. Objects that are not clips, or have another class name, are left alone.
 */
#include "app/scenes/aux_clips.h"

#include "platform/display/clip.h"

namespace zelko {

namespace {

void attachOne(rt::DisplayObject& object) {
    auto* clip = dynamic_cast<rt::Clip*>(&object);
    if (!clip) return;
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

void attachTree(rt::DisplayObject& root) {
    attachOne(root);
    if (auto* c = dynamic_cast<rt::Container*>(&root))
        for (const auto& child : c->children()) attachTree(*child);
}

}  // namespace

rt::Subscription attachAuxClips(rt::DisplayObject& root) {
    // The listener hears only of additions made after it is registered, so what already stands
    // under the root is handled here.
    attachTree(root);
    // Each object that comes on the stage below the root is announced on its own.
    return root.listen(
        "addedToStage",
        [](rt::Event& e) {
            if (e.target()) attachOne(*e.target());
        },
        0, true);
}

}  // namespace zelko
