/*
 * Turns drawing commands into coloured triangles appended to one mesh, which bounds and hit tests
 * read too. Shapes are cut into triangles at once, while moveTo and lineTo only gather points in
 * path_ until flushPath turns them into fill and stroke. Commands that change a style or start
 * something new flush first, so a pending path gets the colours in force when it was made and
 * keeps its place in the order. Fills go in before strokes, so an outline lies over its own fill.
 */
#include "platform/display/graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/revision.h"

namespace rt {
namespace {

void toColor(uint32_t rgb, double alpha, float out[4]) {
    out[0] = static_cast<float>((rgb >> 16) & 0xFF) / 255.f;
    out[1] = static_cast<float>((rgb >> 8) & 0xFF) / 255.f;
    out[2] = static_cast<float>(rgb & 0xFF) / 255.f;
    // Clamping leaves NaN as it is, so NaN is turned into 0 first.
    out[3] = static_cast<float>(std::clamp(std::isnan(alpha) ? 0.0 : alpha, 0.0, 1.0));
}

// Twice the signed area of triangle o, a, b: the sign tells which way it turns, and 0 means the
// three are in line.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool inTriangle(Point p, Point a, Point b, Point c) {
    double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    // A point on an edge gives a 0 and counts as inside; only mixed signs put it outside, so
    // either winding works.
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Points of an ellipse arc from angle a0 to a1 (radians) around (cx, cy).
void arc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double a0, double a1) {
    // Between 4 and 64 steps, decided before any cast: a radius may be huge or not a number.
    const double want = std::ceil(std::max(rx, ry) * std::abs(a1 - a0) / 4);
    // The negated test sends NaN to 4. A quarter turn of radius 50 wants ceil(50 * 1.571 / 4) = 20
    // steps, which gives 21 points as both ends are included.
    const int steps = !(want > 4) ? 4 : want < 64 ? static_cast<int>(want) : 64;
    for (int i = 0; i <= steps; ++i) {
        double a = a0 + (a1 - a0) * i / steps;
        out.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
}

}  // namespace

void Graphics::clear() {
    path_.clear();
    mesh_.clear();
    filling_ = false;
    lineWidth_ = 0;
    version_ = nextRevision();
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
    flushPath();
    filling_ = true;
    toColor(rgb, alpha, fill_);
    version_ = nextRevision();
}

void Graphics::endFill() {
    flushPath();
    filling_ = false;
    version_ = nextRevision();
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha) {
    flushPath();
    lineWidth_ = std::isnan(thickness) ? 0 : thickness;
    toColor(rgb, alpha, line_);
    version_ = nextRevision();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    flushPath();
    addShape({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
    version_ = nextRevision();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    flushPath();
    // A corner takes at most half a side, and an ellipse height of 0 or less copies the width: w
    // 100, h 20, ew 40, eh 0 give rx 20 and ry 10.
    double rx = std::min(ew / 2, w / 2), ry = std::min((eh > 0 ? eh : ew) / 2, h / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, w, h);
        return;
    }
    constexpr double pi = std::numbers::pi;
    std::vector<Point> pts;
    arc(pts, x + w - rx, y + ry, rx, ry, -pi / 2, 0);
    arc(pts, x + w - rx, y + h - ry, rx, ry, 0, pi / 2);
    arc(pts, x + rx, y + h - ry, rx, ry, pi / 2, pi);
    arc(pts, x + rx, y + ry, rx, ry, pi, 3 * pi / 2);
    addShape(pts, true);
    version_ = nextRevision();
}

void Graphics::drawCircle(double cx, double cy, double r) { drawEllipse(cx - r, cy - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    flushPath();
    std::vector<Point> pts;
    arc(pts, x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * std::numbers::pi);
    // The full turn ends where it began, and a closed outline must not repeat its first point.
    pts.pop_back();
    addShape(pts, true);
    version_ = nextRevision();
}

void Graphics::drawPolygon(const std::vector<Point>& points) {
    flushPath();
    addShape(points, true);
    version_ = nextRevision();
}

void Graphics::moveTo(double x, double y) {
    flushPath();
    path_.push_back({x, y});
    version_ = nextRevision();
}

void Graphics::lineTo(double x, double y) {
    if (path_.empty()) path_.push_back({0, 0});
    path_.push_back({x, y});
    version_ = nextRevision();
}

void Graphics::flushPath() const {
    if (path_.size() >= 2) {
        // Only an exact return to the start closes the path. An open one is still filled as if
        // closed, but its missing edge is not stroked.
        bool closed = path_.front() == path_.back();
        std::vector<Point> pts = path_;
        if (closed) pts.pop_back();
        if (filling_ && pts.size() >= 3) fillPolygon(pts);
        if (lineWidth_ > 0) strokePolyline(pts, closed);
    }
    path_.clear();
}

const std::vector<Vertex>& Graphics::mesh() const {
    if (!path_.empty()) {
        // An open path is drawn as it stands; further lineTo calls start a new piece.
        Point last = path_.back();
        // Leaves version_ alone, as reading changes nothing that is drawn. A lone point adds no
        // triangles, so putting the last one back does not make repeated reads grow the mesh.
        flushPath();
        path_.push_back(last);
    }
    return mesh_;
}

void Graphics::addShape(const std::vector<Point>& outline, bool closed) const {
    if (filling_ && outline.size() >= 3) fillPolygon(outline);
    if (lineWidth_ > 0) strokePolyline(outline, closed);
}

// Ear clipping; works for simple polygons of either winding.
void Graphics::fillPolygon(const std::vector<Point>& pts) const {
    std::vector<int> idx(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) idx[i] = static_cast<int>(i);
    double area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area: the square (0,0), (10,0), (10,10), (0,10) gives 200. Its
    // sign makes convex corners test positive in either winding.
    const double sign = area >= 0 ? 1 : -1;
    auto emit = [&](const Point& p) {
        mesh_.push_back({static_cast<float>(p.x), static_cast<float>(p.y), fill_[0], fill_[1], fill_[2], fill_[3]});
    };
    int guard = 0;
    while (idx.size() > 3 && guard++ < 100000) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            const Point &a = pts[ia], &b = pts[ib], &c = pts[ic];
            if (cross(a, b, c) * sign <= 0) continue;  // reflex or flat
            bool inside = false;
            // A corner is an ear only if no other remaining vertex lies in its triangle; cutting
            // it off otherwise would cover ground outside the polygon.
            for (int j : idx) {
                if (j == ia || j == ib || j == ic) continue;
                if (inTriangle(pts[j], a, b, c)) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            emit(a), emit(b), emit(c);
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate: fan the rest
    }
    // With three corners left this is the last triangle, so n points give n - 2 in all.
    for (size_t i = 1; i + 1 < idx.size(); ++i) emit(pts[idx[0]]), emit(pts[idx[i]]), emit(pts[idx[i + 1]]);
}

void Graphics::strokePolyline(const std::vector<Point>& pts, bool closed) const {
    const double hw = lineWidth_ / 2;
    auto emit = [&](double x, double y) {
        mesh_.push_back({static_cast<float>(x), static_cast<float>(y), line_[0], line_[1], line_[2], line_[3]});
    };
    // An open outline needs at least one point, or the unsigned subtraction wraps; flushPath hands
    // over two or more.
    size_t n = closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < n; ++i) {
        Point a = pts[i], b = pts[(i + 1) % pts.size()];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len == 0) continue;
        // Extend by half the width so corners close.
        double ux = dx / len * hw, uy = dy / len * hw;
        // From (0,0) to (10,0) at width 2, u is (1,0) and n is (0,1), so the quad covers x -1..11
        // and y -1..1.
        double nx = -uy, ny = ux;
        double ax = a.x - ux, ay = a.y - uy, bx = b.x + ux, by = b.y + uy;
        emit(ax + nx, ay + ny), emit(bx + nx, by + ny), emit(bx - nx, by - ny);
        emit(ax + nx, ay + ny), emit(bx - nx, by - ny), emit(ax - nx, ay - ny);
    }
}

Rect Graphics::bounds() const {
    const auto& m = mesh();
    if (m.empty()) return {};
    double l = m[0].x, t = m[0].y, r = l, b = t;
    for (const auto& v : m) {
        l = std::min<double>(l, v.x);
        t = std::min<double>(t, v.y);
        r = std::max<double>(r, v.x);
        b = std::max<double>(b, v.y);
    }
    return {l, t, r - l, b - t};
}

// Colour plays no part: a fill of alpha 0 can still be hit.
bool Graphics::hitTest(Point p) const {
    const auto& m = mesh();
    for (size_t i = 0; i + 2 < m.size(); i += 3) {
        if (inTriangle(p, {m[i].x, m[i].y}, {m[i + 1].x, m[i + 1].y}, {m[i + 2].x, m[i + 2].y})) return true;
    }
    return false;
}

}  // namespace rt
