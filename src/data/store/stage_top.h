#pragma once
#include <memory>

#include "platform/display/display_object.h"
#include "platform/events/event_dispatcher.h"

namespace zelko {

// Holds one of the store's own screens on top of the stage: added at once and put back on top
// every frame, whatever a scene switch or an overlay does meanwhile; taken off the stage when
// this goes.
class StageTop {
public:
    explicit StageTop(std::shared_ptr<rt::DisplayObject> node);
    ~StageTop();
    StageTop(const StageTop&) = delete;
    StageTop& operator=(const StageTop&) = delete;

private:
    void raise();

    std::shared_ptr<rt::DisplayObject> node_;
    rt::Subscription frame_;
};

}  // namespace zelko
