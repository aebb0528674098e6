#pragma once
#include "platform/display/container.h"

namespace rt {

// The root of the display tree: a fixed logical stage.
class Stage final : public Container {
public:
    Stage(double w = 640, double h = 960) : stageWidth(w), stageHeight(h) { setClassName("Stage"); }
    double stageWidth, stageHeight;
};

}  // namespace rt
