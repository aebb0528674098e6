/*
 * Keeps a display node as the last child of the stage, checking again each frame because children
 * added later would cover it. Its destruction takes the node off the stage.
 */
#include "data/store/stage_top.h"

#include "platform/runtime/runtime.h"

namespace zelko {

StageTop::StageTop(std::shared_ptr<rt::DisplayObject> node) : node_(std::move(node)) {
    raise();
    frame_ = rt::Runtime::current().frames().listen(rt::kEnterFrame, [this](rt::Event&) { raise(); });
}

StageTop::~StageTop() { node_->removeFromParent(); }

void StageTop::raise() {
    rt::Stage& stage = rt::Runtime::current().stage();
    if (node_->parent() != &stage) stage.addChild(node_);
    else if (stage.getChildAt(stage.numChildren() - 1) != node_.get()) stage.setChildIndex(node_.get(), stage.numChildren() - 1);
}

}  // namespace zelko
