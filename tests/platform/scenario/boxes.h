#pragma once
#include <memory>
#include <string>

#include "platform/display/container.h"
#include "platform/display/shape.h"

namespace rt::testing {

// A named container at (x, y) in `parent`, filled by a grey w by h rectangle that takes hits.
inline std::shared_ptr<Container> box(Container& parent, const std::string& name, double x, double y, double w,
                                      double h) {
    auto c = std::make_shared<Container>();
    c->name = name;
    c->x = x;
    c->y = y;
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(0x808080);
    s->graphics.drawRect(0, 0, w, h);
    c->addChild(s);
    parent.addChild(c);
    return c;
}

}  // namespace rt::testing
