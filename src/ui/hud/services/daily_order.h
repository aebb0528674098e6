#pragma once
#include "scene/popup/i_thread_object.h"

namespace zelko {

// The daily plan screen. Deciding calls `decideDailyPlan` of the scene with the food (1..4)
// and the work (1..3), then finalizes; `shutdown` cancels (`cancel_DailyOrder`, then finalize).
class DailyOrder : public IThreadObject {
public:
    // Sets the scene as its holder and binds its cards and buttons.
    virtual void _init() = 0;
    // The decide animation is playing.
    virtual bool isTweenning() const = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::DailyOrder; }
};

}  // namespace zelko
