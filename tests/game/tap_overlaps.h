#pragma once
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class Input;
class Stage;
}  // namespace rt

namespace zelko::testing {

// What a screen's controls are checked against. A control is a shown node that listens for
// presses, releases or clicks (inside a container that keeps its children from input, the
// container).
struct TapLayers {
    // Under everything by design (the field and the background behind it): never checked, and
    // neither are the nodes that hold them.
    std::vector<const rt::DisplayObject*> surfaces;
    // Over everything by design (the guide's speech box): what they cover does not count.
    std::vector<const rt::DisplayObject*> guides;
};

// A tappable control, part of which a player cannot tap: at `points` of the stage points where
// the control is drawn and would take the tap, another control drawn over it takes it.
struct TapOverlap {
    std::string control;
    std::string taker;
    int points = 0;
};

// Every overlap among the shown controls of the stage, trying points on a grid of `step`
// points. Not counted: a cover that takes no tap itself (a dialog's panel over the bars); a
// control drawn wholly inside the one it covers (a button on a card); backdrops, controls that
// cover the whole stage (a dialog's dim); and controls covered at every point (behind a
// dialog), which are not on the screen.
std::vector<TapOverlap> tapOverlaps(rt::Stage& stage, const rt::Input& input, const TapLayers& layers,
                                    double step = 4);

// The points of the control, where it is drawn and would take the tap, at which anything else
// takes it instead.
int coveredPoints(rt::Stage& stage, const rt::Input& input, const rt::DisplayObject& control, double step = 4);

// One line per overlap, for a failure message.
std::string describe(const std::vector<TapOverlap>& overlaps);

}  // namespace zelko::testing
