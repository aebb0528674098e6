/*
 * Finds which nodes a tap can act on and explains why a tap on a given node would miss. tapTargets
 * walks the tree from the stage with a Finder, which probes several points per node, while
 * playerTap judges one node by its centre alone. Both put their points to Input::hitTarget and
 * check the answer with liesWithin, so the result follows hit testing and not drawing order worked
 * out here. They only ask where a tap would go and send none.
 */
#include "platform/scenario/tap_targets.h"

#include <array>
#include <cmath>
#include <optional>

#include "platform/display/container.h"
#include "platform/display/stage.h"
#include "platform/runtime/input.h"

namespace rt {
namespace {

// The left and top edges count as on the stage, the right and bottom ones do not: with a width of
// 640, x = 639.5 is on and x = 640 is off.
bool onStage(const Stage& stage, Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < stage.stageWidth && p.y < stage.stageHeight;
}

Point centre(const Rect& b) { return {b.x + b.width / 2, b.y + b.height / 2}; }

struct Finder {
    const Stage& stage;
    const Input& input;
    const DisplayObject* surface;
    std::vector<TapTarget> found;

    void visit(const DisplayObject& node) {
        if (!node.visible || node.isMask() || &node == surface) return;
        const bool holdsSurface = surface && liesWithin(surface, &node);
        // A node that holds the surface is not offered itself, but the walk still goes below it
        // and finds its other children.
        if (!holdsSurface && &node != &stage && listensForTaps(node)) {
            if (auto p = reachablePoint(node)) found.push_back({const_cast<DisplayObject*>(&node), *p});
        }
        if (auto* c = dynamic_cast<const Container*>(&node)) {
            // A container that keeps its children from input is the target of taps on them.
            if (!c->mouseChildren) return;
            for (const auto& child : c->children()) visit(*child);
        }
    }

    std::optional<Point> reachablePoint(const DisplayObject& node) const {
        const Rect b = node.getBounds(&stage);
        if (b.width <= 0 || b.height <= 0) return std::nullopt;
        std::array<Point, 10> tries{};
        tries[0] = centre(b);
        // The grid points sit at 1/6, 3/6 and 5/6 of each side, so none lies on an edge. For
        // bounds of 60 by 30 at (0, 0), i = 5 gives column 2 and row 1, the point (50, 15).
        for (int i = 0; i < 9; ++i) tries[i + 1] = {b.x + b.width * (1 + 2 * (i % 3)) / 6, b.y + b.height * (1 + 2 * (i / 3)) / 6};
        for (const Point& p : tries) {
            // A hit on nothing gives null, which liesWithin answers with false, so the next point
            // is tried.
            if (onStage(stage, p) && liesWithin(input.hitTarget(p), &node)) return p;
        }
        return std::nullopt;
    }
};

}  // namespace

bool liesWithin(const DisplayObject* node, const DisplayObject* root) {
    for (; node; node = node->parent())
        if (node == root) return true;
    return false;
}

bool listensForTaps(const DisplayObject& node) {
    return node.hasListener(kPress) || node.hasListener(kRelease) || node.hasListener(kClick);
}

std::vector<TapTarget> tapTargets(const Stage& stage, const Input& input, const DisplayObject* surface) {
    Finder f{stage, input, surface, {}};
    f.visit(stage);
    return f.found;
}

PlayerTap playerTap(const Stage& stage, const Input& input, const DisplayObject& node) {
    PlayerTap tap{centre(node.getBounds(&stage)), {}};
    const std::string path = pathOf(node);
    // Going upwards from the node makes the refusal name the nearest hidden ancestor.
    for (const DisplayObject* n = &node; n; n = n->parent()) {
        if (!n->visible) {
            tap.refusal = path + " is not shown" + (n == &node ? "" : " (" + pathOf(*n) + " is hidden)");
            return tap;
        }
    }
    if (!onStage(stage, tap.point)) {
        tap.refusal = "the centre of " + path + " " + pointText(tap.point) + " is off the stage";
        return tap;
    }
    // A container that keeps its children from input takes the taps on them.
    const DisplayObject* target = input.hitTarget(tap.point);
    auto* holder = dynamic_cast<const Container*>(target);
    // With mouseChildren off, the hit on a child comes back as the container, so a node inside
    // that container still counts as reached.
    if (!liesWithin(target, &node) && !(holder && !holder->mouseChildren && liesWithin(&node, holder)))
        tap.refusal = "a tap on the centre of " + path + " " + pointText(tap.point) + " reaches " +
                      (target ? pathOf(*target) : std::string("the stage")) + " instead";
    return tap;
}

std::string pointText(Point p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

std::string pathOf(const DisplayObject& node) {
    std::string path;
    // The loop stops at the node without a parent, so the root's name is left out and the root's
    // own path is empty.
    for (const DisplayObject* n = &node; n && n->parent(); n = n->parent()) {
        const std::string name = n->name.empty() ? "(unnamed)" : n->name;
        path = path.empty() ? name : name + "." + path;
    }
    return path;
}

}  // namespace rt
