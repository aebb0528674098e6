#pragma once
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace rt {

class DisplayObject;
class Input;
class Stage;

// True when `node` is `root` or lies inside it.
bool liesWithin(const DisplayObject* node, const DisplayObject* root);
// True when the node listens for presses, releases or clicks.
bool listensForTaps(const DisplayObject& node);

// A control a tap can act on: a shown node that listens for presses, releases or clicks, and a
// stage point where a tap reaches it (the tap's target is the node or lies inside it).
struct TapTarget {
    DisplayObject* node = nullptr;
    Point point;
};

// Every control on the stage, found from the display tree alone: nodes hidden or under a
// hidden one, masks, and nodes whose every tried point (the centre of their bounds, then a 3 by
// 3 grid over them, all on the stage) is covered by something else are left out. So are
// `surface` and everything in it (the field, whose cells are tapped on their own) and the nodes
// that hold it, whose listeners hear every tap on it.
std::vector<TapTarget> tapTargets(const Stage& stage, const Input& input, const DisplayObject* surface = nullptr);

// Where a player's tap on the node lands: the centre of its stage bounds, when the node and every
// ancestor are shown, the centre lies on the stage and the tap's target there is the node, lies
// inside it, or holds it and keeps its children from input. Otherwise `refusal` says which of these fails, naming what would take the tap.
struct PlayerTap {
    Point point;
    std::string refusal;
};
PlayerTap playerTap(const Stage& stage, const Input& input, const DisplayObject& node);

// The node's instance names from the stage down, "main.game.menu_btn" ("(unnamed)" for a node
// without a name).
std::string pathOf(const DisplayObject& node);

// A stage point for messages, in whole points: "(320, 480)".
std::string pointText(Point p);

}  // namespace rt
