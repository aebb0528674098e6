// Shapes on a software target: SDL's own steps for the triangles (software_geometry.h), with
// each run of triangles of one colour rasterised as spans and filled, or blended, at once.
#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/base/trace.h"
#include "platform/sdl/renderer.h"

namespace rt::sdl {
namespace {

// Blended spans are copied from a texture of their colour this many rows at a time.
constexpr int kSolidRows = 64;

uint32_t argb(SDL_Color c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

}  // namespace

void Renderer::drawSpans(bool opaque) {
    pieces_.clear();
    softwarePieces(vertices_.data(), static_cast<int>(vertices_.size()), pieces_);
    SDL_Rect bounds{0, 0, outputW_, outputH_};
    if (clip_) SDL_IntersectRect(&bounds, &*clip_, &bounds);
    for (size_t i = 0; i < pieces_.size();) {
        const SoftwarePiece& p = pieces_[i];
        if (p.kind == SoftwarePiece::Rect) {
            // As SDL draws a pair it takes for a rectangle.
            SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(target_, p.color.r, p.color.g, p.color.b, p.color.a);
            SDL_RenderFillRectF(target_, &p.rect);
            ++i;
            continue;
        }
        // The triangles of a run of one colour may go in any order: each sets, or blends in,
        // the same colour on the pixels it covers.
        spanList_.clear();
        size_t j = i;
        for (; j < pieces_.size() && pieces_[j].kind == SoftwarePiece::Triangle &&
               sameColour(pieces_[j].color, p.color);
             ++j) {
            const SDL_Vertex* t = &vertices_[static_cast<size_t>(pieces_[j].first)];
            appendTriangleSpans(t[0].position, t[1].position, t[2].position, bounds, spanList_);
        }
        fillSpans(p.color, opaque);
        i = j;
    }
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

void Renderer::fillSpans(SDL_Color c, bool opaque) {
    // Blending in a clear colour leaves every pixel as it was.
    if (spanList_.empty() || (!opaque && c.a == 0)) return;
    // An opaque colour set twice is set once; a blended one is blended in as often as SDL's
    // triangles cover the pixel, one layer at a time.
    const auto& layers = layers_.build(spanList_, opaque ? 1 : spanList_.size());
    if (opaque) {
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(target_, layers[0].data(), static_cast<int>(layers[0].size()));
        return;
    }
    // SDL blends a triangle by copying a surface of its colour, clear around it, onto the
    // target; copying the colour onto just the covered pixels blends them the same way.
    int widest = 0;
    for (const auto& layer : layers)
        for (const SDL_Rect& r : layer) widest = std::max(widest, r.w);
    SDL_Texture* tex = solid(c, widest);
    if (!tex) return;
    for (const auto& layer : layers) {
        for (const SDL_Rect& r : layer) {
            for (int y = r.y; y < r.y + r.h; y += kSolidRows) {
                const int h = std::min(kSolidRows, r.y + r.h - y);
                const SDL_Rect src{0, 0, r.w, h}, dst{r.x, y, r.w, h};
                SDL_RenderCopy(target_, tex, &src, &dst);
            }
        }
    }
}

SDL_Texture* Renderer::solid(SDL_Color c, int width) {
    Solid& s = solids_[argb(c)];
    s.usedIn = frame_;
    if (s.texture && s.width >= width) return s.texture.get();
    // As wide as the output, so that one texture serves the colour whatever the span.
    const int w = std::max(width, outputW_);
    s.texture.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, kSolidRows));
    void* pixels = nullptr;
    int pitch = 0;
    if (!s.texture || SDL_LockTexture(s.texture.get(), nullptr, &pixels, &pitch) != 0) {
        trace(std::string("Renderer: cannot make a texture to blend a shape with: ") + SDL_GetError());
        s.texture.reset();
        return nullptr;
    }
    for (int y = 0; y < kSolidRows; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        std::fill(row, row + w, argb(c));
    }
    SDL_UnlockTexture(s.texture.get());
    SDL_SetTextureBlendMode(s.texture.get(), SDL_BLENDMODE_BLEND);
    s.width = w;
    return s.texture.get();
}

}  // namespace rt::sdl
