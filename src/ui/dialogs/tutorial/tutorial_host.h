#pragma once
#include "ui/dialogs/tutorial/tutorial_control.h"

namespace rt {
class DisplayObject;
}

namespace zelko {

// What the tutorial overlay asks of the game scene: the controls it points at, their highlight,
// the notices of its showing and closing, and the forced end of the day.
class TutorialHost {
public:
    // The control on the screen, or null when the screen lacks it.
    virtual rt::DisplayObject* control(TutorialControl which) = 0;
    // A plot of the field.
    virtual bool isPlot(const rt::DisplayObject& tapped) const = 0;
    // A work card of the daily plan.
    virtual bool isWorkCard(const rt::DisplayObject& tapped) const = 0;

    // Pulses the control until `lighting_stop`.
    virtual void target_lighting(rt::DisplayObject& control) = 0;
    virtual void lighting_stop() = 0;
    virtual void tutorialViewing() = 0;
    // Releases the pause the scene took for the day's tutorial.
    virtual void tutorialClose() = 0;
    // Unpauses and lets the day end at the next game minute.
    virtual void ForcedCallResult() = 0;

protected:
    ~TutorialHost() = default;
};

}  // namespace zelko
