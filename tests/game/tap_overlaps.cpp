/*
 * Finds the places where one tappable control takes taps meant for another. A walk of the display
 * tree gathers the controls, then each one is tried on a grid of stage points twice: first with
 * everything above it hidden, to learn which points are its own, then with the stage as shown, to
 * see who takes them. The first pass changes the nodes' visible flags and puts them back before
 * the second, which would otherwise find no cover.
 */
#include "game/tap_overlaps.h"

#include <algorithm>
#include <map>

#include "platform/display/container.h"
#include "platform/display/stage.h"
#include "platform/runtime/input.h"
#include "platform/scenario/tap_targets.h"

namespace zelko::testing {
namespace {

using rt::liesWithin;
using rt::listensForTaps;

bool withinAny(const rt::DisplayObject* node, const std::vector<const rt::DisplayObject*>& roots) {
    return std::any_of(roots.begin(), roots.end(), [&](const rt::DisplayObject* r) { return liesWithin(node, r); });
}

bool inside(const rt::Rect& inner, const rt::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The control a tap on this target reaches first as it bubbles up, or null.
const rt::DisplayObject* takerOf(const rt::DisplayObject* target) {
    for (; target; target = target->parent())
        if (listensForTaps(*target)) return target;
    return nullptr;
}

struct ControlFinder {
    const rt::Stage& stage;
    const std::vector<const rt::DisplayObject*>& surfaces;
    std::vector<rt::DisplayObject*> found;

    // A surface ends the walk with all that is below it, while a node that holds a surface is only
    // left out itself and its other children are still visited.
    void visit(rt::DisplayObject& node) {
        if (!node.visible || node.isMask()) return;
        if (std::find(surfaces.begin(), surfaces.end(), &node) != surfaces.end()) return;
        const bool holdsSurface =
            std::any_of(surfaces.begin(), surfaces.end(), [&](const rt::DisplayObject* s) { return liesWithin(s, &node); });
        if (!holdsSurface && &node != &stage && listensForTaps(node) && !backdrop(node)) found.push_back(&node);
        // With mouseChildren off the children are not visited, so the container stands for all of
        // them.
        if (auto* c = dynamic_cast<rt::Container*>(&node); c && c->mouseChildren)
            for (const auto& child : c->children()) visit(*child);
    }
    bool backdrop(const rt::DisplayObject& node) const {
        const rt::Rect b = node.getBounds(&stage);
        return b.x <= 0 && b.y <= 0 && b.x + b.width >= stage.stageWidth && b.y + b.height >= stage.stageHeight;
    }
};

// Hides, for as long as it lives, everything drawn above the node (the later siblings of the
// node and of each of its ancestors), so that a hit test finds what the node alone would take.
class AboveHidden {
public:
    explicit AboveHidden(const rt::DisplayObject& node) {
        for (const rt::DisplayObject* n = &node; n->parent(); n = n->parent()) {
            const auto& siblings = n->parent()->children();
            auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == n; });
            for (auto it = std::next(at); it != siblings.end(); ++it) {
                // A node already hidden is not recorded, or the destructor would show it.
                if (!(*it)->visible) continue;
                (*it)->visible = false;
                hidden_.push_back(it->get());
            }
        }
    }
    ~AboveHidden() {
        for (rt::DisplayObject* n : hidden_) n->visible = true;
    }
    // A copy would hold the same list and show the nodes while the first object still needs them
    // hidden.
    AboveHidden(const AboveHidden&) = delete;
    AboveHidden& operator=(const AboveHidden&) = delete;

private:
    std::vector<rt::DisplayObject*> hidden_;
};

// The stage points on the grid where the control is drawn and would take a tap were nothing
// drawn over it.
std::vector<rt::Point> ownPoints(const rt::Stage& stage, const rt::Input& input, const rt::DisplayObject& control,
                                 double step) {
    const rt::Rect b = control.getBounds(&stage);
    std::vector<rt::Point> own;
    // Lives until the return, so the hit tests below run with the cover hidden.
    AboveHidden alone(control);
    // Points sit in the middle of the grid's cells, cut to the stage: a control from x 10 to 30
    // with a step of 4 is tried at 12, 16, 20, 24 and 28. A step of zero would never end the loop.
    for (double y = std::max(0.0, b.y) + step / 2; y < std::min(b.y + b.height, stage.stageHeight); y += step)
        for (double x = std::max(0.0, b.x) + step / 2; x < std::min(b.x + b.width, stage.stageWidth); x += step)
            if (liesWithin(input.hitTarget({x, y}), &control)) own.push_back({x, y});
    return own;
}

}  // namespace

std::vector<TapOverlap> tapOverlaps(rt::Stage& stage, const rt::Input& input, const TapLayers& layers, double step) {
    ControlFinder finder{stage, layers.surfaces, {}};
    finder.visit(stage);
    std::vector<TapOverlap> overlaps;
    for (rt::DisplayObject* control : finder.found) {
        if (withinAny(control, layers.guides)) continue;
        const rt::Rect b = control->getBounds(&stage);
        int reached = 0;
        std::map<std::string, int> takenBy;
        for (const rt::Point& p : ownPoints(stage, input, *control, step)) {
            const rt::DisplayObject* target = input.hitTarget(p);
            if (liesWithin(target, control)) {
                ++reached;
                continue;
            }
            const rt::DisplayObject* taker = takerOf(target);
            // A loss counts only against another control: a target with no listener, a listener
            // that holds this control and a guide are passed over.
            if (!taker || liesWithin(control, taker) || withinAny(taker, layers.guides)) continue;
            // Takers with the same path share one entry, and their points add up.
            if (!inside(taker->getBounds(&stage), b)) ++takenBy[rt::pathOf(*taker)];
        }
        if (reached == 0) continue;  // behind something everywhere: not on this screen
        for (const auto& [taker, points] : takenBy) overlaps.push_back({rt::pathOf(*control), taker, points});
    }
    return overlaps;
}

// Stricter than tapOverlaps: a plain panel, a guide or a point where nothing is hit counts as a
// loss too.
int coveredPoints(rt::Stage& stage, const rt::Input& input, const rt::DisplayObject& control, double step) {
    const auto own = ownPoints(stage, input, control, step);
    return static_cast<int>(
        std::count_if(own.begin(), own.end(), [&](const rt::Point& p) { return !liesWithin(input.hitTarget(p), &control); }));
}

std::string describe(const std::vector<TapOverlap>& overlaps) {
    std::string out;
    for (const TapOverlap& o : overlaps)
        out += o.control + " loses " + std::to_string(o.points) + " points to " + o.taker + "\n";
    return out;
}

}  // namespace zelko::testing
