#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/geometry.h"

namespace rt {

// A vertex of the tessellated drawing: position and straight (not premultiplied) colour.
struct Vertex {
    float x, y;
    float r, g, b, a;  // 0..1
};

// Vector drawing commands, kept as a triangle mesh: fills of rectangles, rounded rectangles,
// circles, ellipses and closed polygons (concave ones too), and strokes of their outlines and
// of lines. Colours are 0xRRGGBB.
class Graphics {
public:
    void clear();
    void beginFill(uint32_t rgb, double alpha = 1.0);
    void endFill();
    // thickness <= 0 or NaN: no stroke.
    void lineStyle(double thickness, uint32_t rgb = 0, double alpha = 1.0);

    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH);
    void drawCircle(double cx, double cy, double radius);
    void drawEllipse(double x, double y, double w, double h);
    void drawPolygon(const std::vector<Point>& points);
    // A path: filled as a closed polygon when a fill is set, stroked when a line style is set.
    void moveTo(double x, double y);
    void lineTo(double x, double y);

    // Every 3 vertices make a triangle.
    const std::vector<Vertex>& mesh() const;
    Rect bounds() const;
    bool hitTest(Point p) const;
    bool empty() const { return mesh().empty(); }
    // Changes with every command to a value no other drawing has had, so caches can tell.
    uint64_t version() const { return version_; }

private:
    void flushPath() const;
    void addShape(const std::vector<Point>& outline, bool closed) const;
    void fillPolygon(const std::vector<Point>& pts) const;
    void strokePolyline(const std::vector<Point>& pts, bool closed) const;

    bool filling_ = false;
    float fill_[4] = {0, 0, 0, 1};
    double lineWidth_ = 0;
    float line_[4] = {0, 0, 0, 1};
    mutable std::vector<Point> path_;
    mutable std::vector<Vertex> mesh_;
    // Fill triangles only, for hit tests (strokes count too, they are in mesh_).
    uint64_t version_ = 0;
};

}  // namespace rt
