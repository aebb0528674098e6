/*
 * Holds the span code to what SDL's software renderer draws. Random triangles are drawn by SDL and
 * also turned into spans by appendTriangleSpans, and the two pixel sets must be equal. The spans
 * then go through SpanLayers, which sorts them into layers of rectangles; a brute-force count per
 * pixel says how many layers should cover it. The generators have fixed seeds, so a failing
 * triangle or round comes up again on the next run.
 */
#include "platform/sdl/software_geometry.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace rt::sdl {
namespace {

constexpr int kW = 96, kH = 72;

// A small software target: what SDL itself sets for a triangle, white on black.
class SdlTriangleTest : public testing::Test {
protected:
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    // Draws into surface, so it is declared after it and destroyed before it.
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);

    ~SdlTriangleTest() override {
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
    }
    std::vector<uint8_t> sdlPixels(const SDL_FPoint (&p)[3], const SDL_Rect* clip) {
        // Drops the clip left by the previous call; the new one, null for none, is set after the
        // clear.
        SDL_RenderSetClipRect(target, nullptr);
        SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
        SDL_RenderClear(target);
        SDL_RenderSetClipRect(target, clip);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_Vertex v[3];
        for (int i = 0; i < 3; ++i) v[i] = {p[i], {255, 255, 255, 255}, {0, 0}};
        SDL_RenderGeometry(target, nullptr, v, 3, nullptr, 0);
        // SDL may queue drawing commands, so the surface is read only after a flush.
        SDL_RenderFlush(target);
        std::vector<uint8_t> set(kW * kH);
        // The pitch is in bytes and a pixel takes four, so a row is pitch / 4 pixels, which need
        // not equal kW.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                set[y * kW + x] = static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] != 0xFF000000;
        return set;
    }
};

// Marks the pixels from x0 up to but not including x1. The bounds must lie within the kW by kH
// target, since the writes into set are not checked.
std::vector<uint8_t> spanPixels(const SDL_FPoint (&p)[3], const SDL_Rect& bounds) {
    std::vector<Span> spans;
    appendTriangleSpans(p[0], p[1], p[2], bounds, spans);
    std::vector<uint8_t> set(kW * kH);
    int lastY = -1;
    for (const Span& s : spans) {
        EXPECT_GT(s.y, lastY) << "one span a row, from the top";
        lastY = s.y;
        for (int x = s.x0; x < s.x1; ++x) set[s.y * kW + x] = true;
    }
    return set;
}

// Corners of every kind: fractions, whole and half pixels, off the target on every side,
// slivers, both windings, and points that share an edge with the triangle before.
TEST_F(SdlTriangleTest, SpansAreThePixelsSdlSetsForATriangle) {
    std::mt19937 rng(20261227);
    auto coord = [&](int extent) {
        // Reaches 24 pixels past both ends, so x runs from -24 to 120. About half the values stay
        // as drawn, and the rest are put on whole or half pixels in equal shares.
        const float v = std::uniform_real_distribution<float>(-24, extent + 24)(rng);
        switch (rng() % 4) {
            case 0: return std::floor(v);
            case 1: return std::floor(v) + 0.5f;
            default: return v;
        }
    };
    SDL_FPoint last[3] = {{10, 10}, {60, 20}, {30, 50}};
    int drawn = 0;
    for (int i = 0; i < 1200; ++i) {
        SDL_FPoint p[3];
        for (auto& q : p) q = {coord(kW), coord(kH)};
        if (i % 5 == 1) p[0] = last[1], p[1] = last[2];  // the neighbour across an edge
        if (i % 7 == 2) p[2].x = p[1].x + std::uniform_real_distribution<float>(-0.9f, 0.9f)(rng);  // a sliver
        // Stored after the adjustments above, so the next triangle can share an edge with the one
        // really drawn.
        std::copy(p, p + 3, last);
        SDL_Rect clip{static_cast<int>(rng() % 40), static_cast<int>(rng() % 30), 20 + static_cast<int>(rng() % 80),
                      20 + static_cast<int>(rng() % 60)};
        const bool clipped = i % 3 == 0;
        SDL_Rect bounds{0, 0, kW, kH};
        // The clip may reach past the target, for example 39 + 99 = 138 against a width of 96. It
        // starts at most at 39, 29 and is at least 20 by 20, so the intersection is never empty.
        if (clipped) SDL_IntersectRect(&bounds, &clip, &bounds);
        const auto want = sdlPixels(p, clipped ? &clip : nullptr);
        const auto got = spanPixels(p, bounds);
        int differ = 0;
        for (size_t k = 0; k < want.size(); ++k) differ += want[k] != got[k];
        // Counts triangles that set at least one pixel, so the test cannot pass by comparing blank
        // images.
        drawn += std::count(want.begin(), want.end(), true) > 0;
        ASSERT_EQ(differ, 0) << "triangle " << i << ": (" << p[0].x << "," << p[0].y << ") (" << p[1].x << ","
                             << p[1].y << ") (" << p[2].x << "," << p[2].y << ")" << (clipped ? " clipped" : "");
    }
    EXPECT_GT(drawn, 600);  // most of them touch the target
}

// Counts the layer's rectangles that hold the pixel. A layer past the end counts as empty, so
// callers may ask for more layers than were built.
int coverAt(const std::vector<std::vector<SDL_Rect>>& layers, size_t layer, int x, int y) {
    if (layer >= layers.size()) return 0;
    int n = 0;
    for (const SDL_Rect& r : layers[layer]) n += x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
    return n;
}

TEST(SpanLayers, CoverEachPixelAsOftenAsTheSpansOnceALayer) {
    std::mt19937 rng(7);
    SpanLayers layering;  // kept from round to round, as the renderer keeps it
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Span> spans;
        std::vector<int> count(40 * 30);
        for (int i = 0, n = 1 + static_cast<int>(rng() % 12); i < n; ++i) {
            const int y = static_cast<int>(rng() % 30), x0 = static_cast<int>(rng() % 40);
            // At least one pixel wide and never past 40, the row's width.
            const int x1 = x0 + 1 + static_cast<int>(rng() % (40 - x0));
            // Runs of matching rows, as a tall triangle's middle gives.
            for (int r = y; r < std::min(30, y + 1 + static_cast<int>(rng() % 6)); ++r) {
                spans.push_back({r, x0, x1});
                for (int x = x0; x < x1; ++x) ++count[r * 40 + x];
            }
        }
        // With a limit of 1 overlaps collapse into a single layer. A limit of spans.size() cuts
        // nothing off, as no pixel can be covered more often than that.
        const size_t most = round % 4 == 0 ? 1 : spans.size();
        const auto& layers = layering.build(spans, most);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // A pixel under three spans wants layers 0, 1 and 2 to cover it once each; with a
                // limit of 1 it wants layer 0 alone.
                const int want = std::min<int>(count[y * 40 + x], static_cast<int>(most));
                for (size_t l = 0; l < std::max<size_t>(layers.size(), 3); ++l)
                    ASSERT_EQ(coverAt(layers, l, x, y), static_cast<int>(l) < want ? 1 : 0)
                        << "layer " << l << " at " << x << "," << y;
            }
        }
    }
}

TEST(SpanLayers, JoinMatchingRowsIntoOneRectangle) {
    std::vector<Span> spans;
    for (int y = 5; y < 25; ++y) spans.push_back({y, 3, 30});
    // One pixel narrower than the 20 rows above, so it cannot join them and needs its own
    // rectangle, 29 - 3 = 26 wide.
    spans.push_back({25, 3, 29});
    SpanLayers layering;
    const auto& layers = layering.build(spans, 1);
    ASSERT_EQ(layers.size(), 1u);
    ASSERT_EQ(layers[0].size(), 2u);
    EXPECT_EQ(layers[0][0].y, 5);
    EXPECT_EQ(layers[0][0].h, 20);
    EXPECT_EQ(layers[0][1].w, 26);
}

}  // namespace
}  // namespace rt::sdl
