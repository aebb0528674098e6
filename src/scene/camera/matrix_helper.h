#pragma once
#include <array>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/display/geometry.h"

namespace zelko {

// Static functions on 2D affine matrices and points for the camera.
class MatrixHelper {
public:
    // 0 and 1: the first and second touch where the gesture began; 2 and 3: where they are now.
    // The second touch's points are absent with one finger.
    using Points = std::array<std::optional<rt::Point>, 4>;

    // None for two touches (points 1 and 3 both present); otherwise the slide from point 0 to 2
    // (none as well when either of those is missing).
    static std::optional<rt::Matrix> deltaMatrixArray(const Points& points, double easing = 1);
    // A pure translation by (p2 - p1) * easing.
    static rt::Matrix slideMatrix(rt::Point p1, rt::Point p2, double easing = 1);
    // The object's position.
    static rt::Point location(const rt::DisplayObject& o) { return {o.x, o.y}; }
    // Gives the object the transform: position, scales and rotation taken from the matrix. An
    // unrotated matrix sets scaleX = a and scaleY = d exactly.
    static void setMatrix(rt::DisplayObject& o, const rt::Matrix& m);
};

}  // namespace zelko
