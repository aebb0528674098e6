#pragma once
#include <cstdint>

namespace rt {

class DisplayObject;

// A fingerprint of what the renderer draws from a tree: every shown node's identity, place,
// transform, alpha and colour transform, its mask, its children in order, and the revision of
// its drawing, pixels or text with the text's box. Hidden subtrees count only as hidden. Two
// states that draw alike give the same value and any change that shows gives another (but for
// a 64-bit collision), so the desktop loop draws a frame only when it changes. It costs a walk
// of the shown tree, far less than drawing it.
uint64_t drawnState(const DisplayObject& root);

}  // namespace rt
