#pragma once
#include <optional>

#include "ui/dialogs/tutorial/tutorial_control.h"

namespace zelko {

// What arriving on one frame of the tutorial dialog does.
struct TutorialStep {
    enum class Action {
        None,
        StopDialog,
        // Waits for a tap on `control`, highlighted, with the arrow above it.
        Point,
        // Waits for a tap on any free plot; the pointer of the frame before stays.
        WaitForPlot,
        // No pointer, no wait, no highlight, the arrow away.
        Clear,
        // Records the scenario.
        Save,
        // The arrow below the stress gauge, pointing up; no wait.
        ArrowToStress,
        HideArrow,
        // The day's end is forced when the overlay closes; also clears.
        ArmResult,
        // The goal banner plays; taps wait for its end.
        Goal,
    };

    Action action = Action::None;
    TutorialControl control = TutorialControl::None;
    // The dim shown or hidden; unset leaves it.
    std::optional<bool> dim;
    // The speech box's height in the dialog; unset leaves it.
    std::optional<double> boxY;
    // Drops the any-plot request.
    bool dropPlotRequest = false;
};

// The step of a dialog frame; frames past the table do nothing.
const TutorialStep& tutorialStep(int frame);

}  // namespace zelko
