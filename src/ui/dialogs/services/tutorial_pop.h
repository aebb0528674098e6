#pragma once
#include <string_view>

#include "platform/display/clip.h"

namespace zelko {

class Main;

// The tutorial overlay; made hidden and stopped. Its progress lives in the store key
// `tutorial_data` (31 step flags), made all 0 by `_init` when missing.
class Tutorial_pop : public rt::Clip {
public:
    static constexpr int kSteps = 31;

    virtual void _init(Main& main) = 0;
    // Prepares a scenario ("OP", "BUILD", ... "AFTER"); false when it is done or not to be shown.
    virtual bool setMasta(std::string_view scenario) = 0;
    // Shows the overlay and plays its guide; at the end of its pages it hides and stores its
    // progress (and in the game scene calls `tutorialClose`, maybe `ForcedCallResult`).
    virtual void run() = 0;
    // True when the overlay waits for no control or for this one.
    virtual bool checkTarget(const rt::DisplayObject* control) const = 0;
    // True while the current page points at this control and waits for its tap.
    virtual bool awaits(const rt::DisplayObject& control) const = 0;
    // The current frame of the overlay's dialog clip.
    virtual int dialogFrame() const = 0;
    virtual void _remove() = 0;
};

}  // namespace zelko
