#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace rt {

// The authored state of one child at a keyframe. Unset values stay as they are.
struct KeyState {
    int frame = 1;
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<ColorTransform> color;
    // Interpolate linearly from here to the next keyframe of the layer.
    bool tween = false;
};

// One layer: a child instance, the frames it is present on and its keyframes.
struct Layer {
    int child = 0;  // index into the clip's instances
    int firstFrame = 1, lastFrame = 1;
    std::vector<KeyState> keys;  // in frame order
};

struct FrameLabel {
    std::string name;
    int frame;
};

// The timeline of a clip: frames, labels in frame order and layers from back to front.
struct Timeline {
    int totalFrames = 1;
    std::vector<FrameLabel> labels;
    std::vector<Layer> layers;
};

}  // namespace rt
