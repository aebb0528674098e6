#pragma once
#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // The smallest rectangle holding both; a rectangle of no size at all adds nothing.
    bool none() const { return width == 0 && height == 0; }
    Rect united(const Rect& o) const {
        if (none()) return o;
        if (o.none()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

// 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        double r = rotationDeg * 3.14159265358979323846 / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after `inner`: first inner, then this.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Bounds of a rectangle after the transform.
    Rect mapRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

// Multipliers and offsets per channel, applied as c' = c * mult + offset (offsets in 0..255).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // Sets a flat colour (multipliers 0, offsets from 0xRRGGBB), as a tint.
    void setColor(unsigned rgb) {
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xFF;
        greenOffset = (rgb >> 8) & 0xFF;
        blueOffset = rgb & 0xFF;
    }
    // `inner` seen through this one.
    ColorTransform concat(const ColorTransform& in) const {
        ColorTransform r;
        r.redMultiplier = in.redMultiplier * redMultiplier;
        r.greenMultiplier = in.greenMultiplier * greenMultiplier;
        r.blueMultiplier = in.blueMultiplier * blueMultiplier;
        r.alphaMultiplier = in.alphaMultiplier * alphaMultiplier;
        r.redOffset = in.redOffset * redMultiplier + redOffset;
        r.greenOffset = in.greenOffset * greenMultiplier + greenOffset;
        r.blueOffset = in.blueOffset * blueMultiplier + blueOffset;
        r.alphaOffset = in.alphaOffset * alphaMultiplier + alphaOffset;
        return r;
    }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
