#include "platform/sdl/software_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace rt::sdl {
namespace {

// SDL keeps triangle corners in fixed point with one fraction bit, so that pixel centres
// fall on whole values.
constexpr int kFixedBits = 1;
// Beyond this, SDL's edge sums leave 32 bits.
constexpr float kFitLimit = 8191;

struct Fixed {
    int x, y;
};

Fixed fixedCorner(SDL_FPoint p) {
    return {static_cast<int>(p.x) * (1 << kFixedBits), static_cast<int>(p.y) * (1 << kFixedBits)};
}

int64_t crossAt(Fixed a, Fixed b, int64_t cx, int64_t cy) {
    return int64_t(b.x - a.x) * (cy - a.y) - int64_t(b.y - a.y) * (cx - a.x);
}

bool topLeft(Fixed a, Fixed b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t floorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && sameColour(a.color, b.color);
}

}  // namespace

bool sameColour(const SDL_Color& a, const SDL_Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool spansMatchSdl(const SDL_Vertex* v, int count) {
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint p = v[i].position;
        if (!(std::abs(p.x) <= kFitLimit && std::abs(p.y) <= kFitLimit)) return false;
        if (i % 3 != 0 && !sameColour(v[i].color, v[i - i % 3].color)) return false;
    }
    return true;
}

void softwarePieces(const SDL_Vertex* v, int count, std::vector<SoftwarePiece>& out) {
    // The last triangle left over, by the vertices SDL takes for its corners: a corner equal
    // (place and colour) to one of the previous triangle's is taken as that one.
    int prev[3] = {-1, -1, -1};
    int prevFirst = 0;
    auto corner = [&](int k) {
        if (prev[0] == -1) return k;
        for (int p : prev)
            if (sameVertex(v[p], v[k])) return p;
        return k;
    };
    auto pos = [&](int k) { return v[k].position; };
    for (int i = 0; i + 2 < count; i += 3) {
        const int k[3] = {corner(i), corner(i + 1), corner(i + 2)};
        if (prev[0] == -1) {
            std::copy(k, k + 3, prev);
            prevFirst = i;
            continue;
        }
        int shared = 0;
        for (int p : prev) shared += p == k[0] || p == k[1] || p == k[2];
        bool rect = shared == 2;
        int a = -1, b = -1;
        if (rect) {
            const SDL_FPoint p0 = pos(k[0]), p1 = pos(k[1]), p2 = pos(k[2]);
            if (p0.x <= p1.x && p0.y <= p1.y)
                a = p0.x <= p2.x && p0.y <= p2.y ? k[0] : k[2];
            else
                a = p1.x <= p2.x && p1.y <= p2.y ? k[1] : k[2];
            if (p0.x >= p1.x && p0.y >= p1.y)
                b = p0.x >= p2.x && p0.y >= p2.y ? k[0] : k[2];
            else
                b = p1.x >= p2.x && p1.y >= p2.y ? k[1] : k[2];
            auto third = [&](const int* t) {
                if (t[0] != a && t[0] != b) return t[0];
                if (t[1] != a && t[1] != b) return t[1];
                return t[2];
            };
            const int c = third(k), c2 = third(prev);
            const SDL_FPoint pa = pos(a), pb = pos(b);
            for (int q : {c, c2}) {
                const SDL_FPoint pq = pos(q);
                if (!((pa.x == pq.x && pb.y == pq.y) || (pa.y == pq.y && pb.x == pq.x))) rect = false;
            }
            rect = rect && sameColour(v[a].color, v[b].color) && sameColour(v[a].color, v[c].color) &&
                   sameColour(v[a].color, v[c2].color);
        }
        if (rect) {
            const SDL_FRect r{pos(a).x, pos(a).y, pos(b).x - pos(a).x, pos(b).y - pos(a).y};
            if (r.w != 0 && r.h != 0) out.push_back({SoftwarePiece::Rect, 0, r, v[k[0]].color});
            prev[0] = -1;
        } else {
            out.push_back({SoftwarePiece::Triangle, prevFirst, {}, v[prevFirst].color});
            std::copy(k, k + 3, prev);
            prevFirst = i;
        }
    }
    if (prev[0] != -1) out.push_back({SoftwarePiece::Triangle, prevFirst, {}, v[prevFirst].color});
}

void appendTriangleSpans(SDL_FPoint pa, SDL_FPoint pb, SDL_FPoint pc, const SDL_Rect& bounds, std::vector<Span>& out) {
    const Fixed d[3] = {fixedCorner(pa), fixedCorner(pb), fixedCorner(pc)};
    const int64_t area = crossAt(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return;
    const bool clockwise = area > 0;

    // The bounding box in whole pixels: its right and bottom edges are not in it.
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    const int boxX = minX >> kFixedBits, boxY = minY >> kFixedBits;
    const int boxW = (maxX - minX) >> kFixedBits, boxH = (maxY - minY) >> kFixedBits;
    const int x0 = std::max(boxX, bounds.x), x1 = std::min(boxX + boxW, bounds.x + bounds.w);
    const int y0 = std::max(boxY, bounds.y), y1 = std::min(boxY + boxH, bounds.y + bounds.h);
    if (x0 >= x1 || y0 >= y1) return;  // also where the box or the bounds are empty

    // Edge i is opposite corner i; a pixel is in when every edge's value at its centre, made
    // positive inside, is at least 0 (or at least 1 on an edge that is not top or left). On a
    // row the value is k·x + c: an edge with k > 0 bounds x from the left at -floor(c / k), one
    // with k < 0 from the right at floor(c / -k); c grows by the same step every row, so the
    // quotient and remainder are stepped rather than divided anew.
    struct Edge {
        int64_t k, c, dc;  // value(x) = k·x + c on the current row; c grows by dc a row
        int64_t q, r, dq, dr;  // k != 0: floor(c / |k|) and the remainder; their steps
    };
    const int64_t sign = clockwise ? 1 : -1;
    constexpr int64_t half = (1 << kFixedBits) / 2, step = 1 << kFixedBits;
    Edge edges[3];
    const Fixed ends[3][2] = {{d[1], d[2]}, {d[2], d[0]}, {d[0], d[1]}};
    for (int i = 0; i < 3; ++i) {
        const Fixed a = ends[i][0], b = ends[i][1];
        Edge& e = edges[i];
        e.k = -sign * (b.y - a.y) * step;
        e.c = sign * crossAt(a, b, half, int64_t(y0) * step + half) + (topLeft(a, b, clockwise) ? 0 : -1);
        e.dc = sign * (b.x - a.x) * step;
        if (e.k != 0) {
            const int64_t m = e.k > 0 ? e.k : -e.k;
            e.q = floorDiv(e.c, m);
            e.r = e.c - e.q * m;
            e.dq = floorDiv(e.dc, m);
            e.dr = e.dc - e.dq * m;
        }
    }
    for (int y = y0; y < y1; ++y) {
        int64_t lo = x0, hi = x1 - 1;
        for (Edge& e : edges) {
            if (e.k == 0) {
                if (e.c < 0) hi = lo - 1;
                e.c += e.dc;
                continue;
            }
            if (e.k > 0)
                lo = std::max(lo, -e.q);
            else
                hi = std::min(hi, e.q);
            const int64_t m = e.k > 0 ? e.k : -e.k;
            e.q += e.dq;
            e.r += e.dr;
            if (e.r >= m) {
                e.r -= m;
                ++e.q;
            }
        }
        if (lo <= hi) out.push_back({y, static_cast<int>(lo), static_cast<int>(hi + 1)});
    }
}

// Joins each segment to the rectangle that ends on the row above it with the same columns.
void SpanLayers::joinRows(const std::vector<Span>& segments, std::vector<SDL_Rect>& out) {
    open_.clear();  // rectangles reaching the last row, left to right
    size_t i = 0;
    while (i < segments.size()) {
        const int y = segments[i].y;
        next_.clear();
        size_t o = 0;
        for (; i < segments.size() && segments[i].y == y; ++i) {
            const Span& s = segments[i];
            while (o < open_.size() && open_[o].x < s.x0) out.push_back(open_[o++]);
            if (o < open_.size() && open_[o].x == s.x0 && open_[o].w == s.x1 - s.x0 && open_[o].y + open_[o].h == y) {
                ++open_[o].h;
                next_.push_back(open_[o++]);
            } else {
                next_.push_back({s.x0, y, s.x1 - s.x0, 1});
            }
        }
        while (o < open_.size()) out.push_back(open_[o++]);
        std::swap(open_, next_);
    }
    out.insert(out.end(), open_.begin(), open_.end());
}

// Segments come left to right on a row; one that meets or overlaps the last joins it.
void SpanLayers::add(size_t layer, int y, int x0, int x1) {
    if (segments_.size() <= layer) segments_.resize(layer + 1);
    used_ = std::max(used_, layer + 1);
    auto& s = segments_[layer];
    if (!s.empty() && s.back().y == y && s.back().x1 >= x0)
        s.back().x1 = std::max(s.back().x1, x1);
    else
        s.push_back({y, x0, x1});
}

const std::vector<std::vector<SDL_Rect>>& SpanLayers::build(const std::vector<Span>& spans, size_t maxLayers) {
    for (auto& s : segments_) s.clear();
    for (auto& l : layers_) l.clear();
    used_ = 0;
    if (spans.empty() || maxLayers == 0) return layers_;

    // By row, each row's spans in the order given.
    int top = spans[0].y, bottom = spans[0].y;
    for (const Span& s : spans) {
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    rowEnd_.assign(static_cast<size_t>(bottom - top) + 2, 0);
    for (const Span& s : spans) ++rowEnd_[static_cast<size_t>(s.y - top) + 1];
    for (size_t r = 1; r < rowEnd_.size(); ++r) rowEnd_[r] += rowEnd_[r - 1];
    byRow_.resize(spans.size());
    for (const Span& s : spans) byRow_[static_cast<size_t>(rowEnd_[static_cast<size_t>(s.y - top)]++)] = s;

    size_t begin = 0;
    for (size_t r = 0; r + 1 < rowEnd_.size(); ++r) {
        const size_t end = static_cast<size_t>(rowEnd_[r]);
        const int y = top + static_cast<int>(r);
        std::sort(byRow_.begin() + static_cast<ptrdiff_t>(begin), byRow_.begin() + static_cast<ptrdiff_t>(end),
                  [](const Span& a, const Span& b) { return a.x0 < b.x0; });
        bool overlap = false;
        for (size_t i = begin + 1; i < end && !overlap; ++i) overlap = byRow_[i].x0 < byRow_[i - 1].x1;
        if (!overlap || maxLayers == 1) {
            for (size_t i = begin; i < end; ++i) add(0, y, byRow_[i].x0, byRow_[i].x1);
        } else {
            events_.clear();
            for (size_t i = begin; i < end; ++i) {
                events_.push_back({byRow_[i].x0, 1});
                events_.push_back({byRow_[i].x1, -1});
            }
            std::sort(events_.begin(), events_.end());
            int depth = 0;
            for (size_t e = 0; e < events_.size();) {
                const int x = events_[e].first;
                while (e < events_.size() && events_[e].first == x) depth += events_[e++].second;
                if (depth > 0 && e < events_.size())
                    for (size_t l = 0; l < std::min<size_t>(static_cast<size_t>(depth), maxLayers); ++l)
                        add(l, y, x, events_[e].first);
            }
        }
        begin = end;
    }
    if (layers_.size() < used_) layers_.resize(used_);
    for (size_t l = 0; l < used_; ++l) joinRows(segments_[l], layers_[l]);
    return layers_;
}

}  // namespace rt::sdl
