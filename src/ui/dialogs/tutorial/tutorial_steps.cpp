/*
 * A table built once at start-up turns a dialog frame number into what arriving there does: the
 * control pointed at, the speech box's height and any change of the dim. The frame number is the
 * index itself, so slot 0 is only filler and frame 41 is the last one with a step. Lookups hand
 * out references into the table, and nothing is copied or changed after it is built.
 */
#include "ui/dialogs/tutorial/tutorial_steps.h"

#include <array>

namespace zelko {
namespace {

using A = TutorialStep::Action;
using C = TutorialControl;

constexpr double kLow = 249.5, kHigh = -152.6, kMid = 0;

// An unset `box` or `dim` means "keep what is there", which differs from kMid or false: those move
// the box to 0 or hide the dim.
TutorialStep step(A action, std::optional<double> box, std::optional<bool> dim = {}, C control = C::None) {
    return TutorialStep{action, control, dim, box, false};
}
TutorialStep point(C control, std::optional<double> box, std::optional<bool> dim = {}) {
    return step(A::Point, box, dim, control);
}

// Most frames set the box anew, so fitting it to a tall display shifts it once per arrival;
// frames 2 to 9 and 41 leave it where it stands.
const std::array<TutorialStep, 42> kSteps = [] {
    std::array<TutorialStep, 42> s{};
    s[1] = step(A::StopDialog, kMid);
    for (int f = 2; f <= 9; ++f) s[f] = step(A::None, {});
    s[10] = point(C::BuildButton, kLow);
    s[11] = point(C::FirstRoomCard, kMid);
    s[12] = step(A::WaitForPlot, kLow);
    s[13] = step(A::Clear, kLow, true);
    s[14] = step(A::None, kLow);
    s[15] = point(C::PrisonerButton, kLow, false);
    s[16] = point(C::FirstPersonCard, kHigh, false);
    s[17] = point(C::BuyButton, kHigh, false);
    s[18] = step(A::Save, kHigh);
    for (int f = 19; f <= 21; ++f) s[f] = step(A::None, kHigh);
    s[22] = step(A::Clear, kLow, true);
    s[23] = point(C::GuardButton, kLow, false);
    s[24] = point(C::FirstPersonCard, kMid);
    s[25] = point(C::BuyButton, kLow);
    s[26] = step(A::ArrowToStress, kLow);
    s[27] = step(A::HideArrow, kLow);
    s[28] = point(C::StandbyButton, -88);
    s[29] = step(A::Clear, 138, true);
    s[30] = point(C::FirstFood, 138, false);
    s[31] = point(C::FirstWork, -66.5, false);
    // The helpers take no argument for this flag, so it is set on the finished step; no other
    // frame sets it.
    s[31].dropPlotRequest = true;
    s[32] = point(C::DecideButton, -66.5, false);
    s[33] = step(A::Clear, kMid, true);
    for (int f = 34; f <= 37; ++f) s[f] = step(A::None, kMid);
    s[38] = step(A::ArmResult, kMid, true);
    s[39] = step(A::Clear, kMid, true);
    s[40] = step(A::None, kMid);
    s[41] = step(A::Goal, {});
    return s;
}();

}  // namespace

const TutorialStep& tutorialStep(int frame) {
    static const TutorialStep nothing{};
    // Frame 0, negative frames and 42 or more get the shared empty step, so the caller can apply
    // any result without testing it.
    if (frame < 1 || frame >= static_cast<int>(kSteps.size())) return nothing;
    return kSteps[static_cast<size_t>(frame)];
}

}  // namespace zelko
