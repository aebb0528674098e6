#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/display/geometry.h"

namespace rt {
class BitmapData;
class Bitmap;
class DisplayObject;
class Shape;
class TextField;
}  // namespace rt

namespace rt::sdl {

class FontSet;

// Draws a display tree into an SDL_Renderer, back to front. Hidden subtrees and masks are not
// drawn; alpha and colour transforms multiply down the tree; every node is drawn under its
// full transform, so rotation and skew hold for shapes, bitmaps and text alike.
//
// Colours stay straight (not premultiplied) and blend with SDL_BLENDMODE_BLEND.
//
// Masks: SDL has no stencil buffer, so a mask clips its subtree to the mask's bounding box in
// output pixels (after the mask's transform), not to its drawn shape. Nested masks intersect.
// Text fields clip their text to their own box the same way.
//
// Textures: a bitmap's pixels are uploaded once per BitmapData and freed when the data dies.
// Text is rasterised per (field, version, output scale) and freed when the field is not drawn
// in a frame. The renderer must be destroyed before its SDL_Renderer.
class Renderer {
public:
    Renderer(SDL_Renderer* target, std::shared_ptr<FontSet> fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame: the output cleared to black, the letterboxed stage area filled with
    // `background` (0xRRGGBB), and `root` drawn where it stands in stage space, clipped to the
    // stage area. The stage size is that of root's stage (640 by 960 when it is on none).
    void drawFrame(const DisplayObject& root, uint32_t background = 0xFFFFFF);

    // Textures held for bitmaps and text right now.
    size_t cachedTextures() const;

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
    // One run of a text line, white on clear, placed in the field's space.
    struct Piece {
        Texture texture;
        Rect box;
        uint32_t color;
    };
    struct TextEntry {
        std::weak_ptr<const DisplayObject> owner;  // empty for a node no shared_ptr holds
        uint64_t version = 0;
        double scale = 0;
        std::vector<Piece> pieces;
        uint64_t usedIn = 0;
    };
    // The pixels with a colour transform applied, for transforms vertex colours cannot express.
    struct Variant {
        ColorTransform color;
        Texture texture;
        uint64_t usedIn = 0;
    };
    struct BitmapEntry {
        std::weak_ptr<const BitmapData> data;
        Texture plain;
        std::vector<Variant> variants;
        bool failed = false;  // the upload failed once; not tried again
    };

    void drawNode(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentColor);
    void drawShape(const Shape& s, const Matrix& m, const ColorTransform& ct);
    // Draws the shape's triangles in `vertices_` as filled rectangles when every pair of them
    // is one; false, drawing nothing, when not.
    bool fillRects();
    void drawBitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct);
    void drawText(const TextField& t, const Matrix& m, const ColorTransform& ct);
    // Two triangles covering the rectangle under `m`, textured with the whole texture.
    void drawQuad(SDL_Texture* tex, const Rect& r, const Matrix& m, SDL_Color color);
    // The texture to draw the data with under `ct`; `baked` tells whether `ct` is in its pixels.
    SDL_Texture* bitmapTexture(const std::shared_ptr<const BitmapData>& data, const ColorTransform& ct, bool& baked);
    Texture upload(const std::vector<uint32_t>& pixels, int width, int height);
    TextEntry& textEntry(const TextField& t, double scale);
    // Limits drawing to the current clip intersected with `r` (output pixels); false when
    // nothing of it is left. restoreClip() undoes it.
    bool pushClip(const Rect& r, std::optional<SDL_Rect>& saved);
    void restoreClip(const std::optional<SDL_Rect>& saved);
    void applyClip();
    // Whether the vertices lie wholly outside the clip (off-screen art is skipped).
    bool outsideClip(const SDL_Vertex* v, size_t n) const;
    void sweep();

    SDL_Renderer* target_;
    std::shared_ptr<FontSet> fonts_;
    Matrix stageToOutput_;
    std::optional<SDL_Rect> clip_;
    uint64_t frame_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> rects_;
    std::unordered_map<const TextField*, TextEntry> texts_;
    std::unordered_map<const BitmapData*, BitmapEntry> bitmaps_;
};

}  // namespace rt::sdl
