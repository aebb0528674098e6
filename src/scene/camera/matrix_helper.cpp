/*
 * Builds the camera's one-finger slide and splits a matrix into the position, scales and rotation
 * a display object keeps.
 */
#include "scene/camera/matrix_helper.h"

#include <cmath>
#include <numbers>

namespace zelko {

std::optional<rt::Matrix> MatrixHelper::deltaMatrixArray(const Points& points, double easing) {
    if (points[1] && points[3]) return std::nullopt;
    if (!points[0] || !points[2]) return std::nullopt;
    return slideMatrix(*points[0], *points[2], easing);
}

rt::Matrix MatrixHelper::slideMatrix(rt::Point p1, rt::Point p2, double easing) {
    return {1, 0, 0, 1, (p2.x - p1.x) * easing, (p2.y - p1.y) * easing};
}

void MatrixHelper::setMatrix(rt::DisplayObject& o, const rt::Matrix& m) {
    o.x = m.tx;
    o.y = m.ty;
    if (m.b == 0 && m.c == 0) {
        o.scaleX = m.a;
        o.scaleY = m.d;
        o.rotation = 0;
        return;
    }
    double sx = std::hypot(m.a, m.b);
    o.scaleX = sx;
    // The determinant over sx leaves a mirroring in scaleY's sign. For (0, 2, -2, 0) sx is 2,
    // scaleY is 4 / 2 = 2 and the rotation 90 degrees.
    o.scaleY = sx == 0 ? std::hypot(m.c, m.d) : (m.a * m.d - m.b * m.c) / sx;
    o.rotation = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
}

}  // namespace zelko
