/*
 * Joins a vector drawing to the display tree, answering the node's bounds and hit tests from the
 * drawing's triangles, strokes included.
 */
#pragma once
#include "platform/display/display_object.h"
#include "platform/display/graphics.h"

namespace rt {

// A leaf node of vector drawing.
class Shape : public DisplayObject {
public:
    Shape() { setClassName("Shape"); }
    Graphics graphics;
    bool interactive() const override { return false; }
    Rect contentBounds() const override { return graphics.bounds(); }
    bool hitTestContent(Point local) const override { return graphics.hitTest(local); }
};

}  // namespace rt
