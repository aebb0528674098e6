#pragma once
#include <SDL.h>

#include <vector>

namespace rt::sdl {

// What SDL's software renderer makes of untextured triangles given to SDL_RenderGeometry
// without indices, restated so that the renderer can draw the same pixels in fewer, larger
// operations. SDL rasterises each triangle over its whole bounding box, and a blended one
// through a surface of that size, so a fan of long triangles costs many times its area.

// Whether two colours are the same in every channel.
bool sameColour(const SDL_Color& a, const SDL_Color& b);

// One step of SDL's drawing of the list, in its order.
struct SoftwarePiece {
    enum Kind { Triangle, Rect };
    Kind kind = Triangle;
    int first = 0;       // Triangle: index of its first vertex
    SDL_FRect rect{};    // Rect: what SDL fills, blended, with SDL_RenderFillRectF
    SDL_Color color{};
};

// SDL's walk over the triangles: one that shares exactly two corners with the last one left
// over, the two making an upright rectangle of one colour, is filled together with it as a
// rectangle (a flat one is dropped); every other triangle is rasterised on its own. `count`
// is a multiple of 3. Appends to `out`.
void softwarePieces(const SDL_Vertex* vertices, int count, std::vector<SoftwarePiece>& out);

// Whether appendTriangleSpans gives SDL's pixels for these triangles: each is of one colour,
// and the corners lie near enough for SDL's sums to stay within 32 bits. Others are left to SDL.
bool spansMatchSdl(const SDL_Vertex* vertices, int count);

// A run of pixels on a row: x0 <= x < x1.
struct Span {
    int y, x0, x1;
};

// The pixels SDL's software renderer sets for one triangle, as one span a row from the top,
// within `bounds` (the clip in output pixels): the corners cut to whole pixels towards zero,
// each pixel's centre tested against the edges, pixels on an edge taken by the top-left rule.
// Appends to `out`; a flat triangle adds nothing.
void appendTriangleSpans(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, const SDL_Rect& bounds, std::vector<Span>& out);

// Rectangles that cover each pixel as many times as the spans do, in layers: layer n holds
// the pixels that more than n spans cover, each once, with matching runs of rows joined into
// taller rectangles. Keeps its buffers from one shape to the next.
class SpanLayers {
public:
    // Layers past `maxLayers` are left out.
    const std::vector<std::vector<SDL_Rect>>& build(const std::vector<Span>& spans, size_t maxLayers);

private:
    void add(size_t layer, int y, int x0, int x1);
    void joinRows(const std::vector<Span>& segments, std::vector<SDL_Rect>& out);

    std::vector<Span> byRow_;
    std::vector<int> rowEnd_;
    std::vector<std::pair<int, int>> events_;  // (column, +1 where a span starts, -1 past its end)
    std::vector<std::vector<Span>> segments_;   // by layer, row by row, left to right
    size_t used_ = 0;                           // layers with segments
    std::vector<SDL_Rect> open_, next_;
    std::vector<std::vector<SDL_Rect>> layers_;
};

}  // namespace rt::sdl
