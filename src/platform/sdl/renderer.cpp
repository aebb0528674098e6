/*
 * Walks a display tree depth first and turns each node into SDL draw calls, carrying the matrix
 * and colour transform down from parent to child. drawFrame fits the stage to the output, sets the
 * clip and starts the walk; drawNode hands each visible node to the method for its kind. The
 * current clip lives in clip_ and is mirrored into SDL, so each successful pushClip needs a
 * matching restoreClip. Between nodes the draw blend mode is BLEND, and code that changes it puts
 * it back. Text, bitmap and solid-colour textures are cached across frames, stamped with the frame
 * number where they are used, and swept once the walk is over.
 */
#include "platform/sdl/renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/base/trace.h"
#include "platform/display/bitmap.h"
#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/letterbox.h"

namespace rt::sdl {
namespace {

// Applies gain and offset on the 0..255 scale, then rounds and clamps: 200 at gain 0.5 and offset
// 10 gives 110. The negated test also sends NaN to 0, which must not reach lround.
uint8_t channel(double value255, double multiplier, double offset) {
    double c = value255 * multiplier + offset;
    if (!(c > 0)) return 0;
    if (c >= 255) return 255;
    return static_cast<uint8_t>(std::lround(c));
}

// A straight colour (channels 0..1) through a colour transform.
SDL_Color transformed(const ColorTransform& ct, double r, double g, double b, double a) {
    return {channel(r * 255, ct.redMultiplier, ct.redOffset), channel(g * 255, ct.greenMultiplier, ct.greenOffset),
            channel(b * 255, ct.blueMultiplier, ct.blueOffset), channel(a * 255, ct.alphaMultiplier, ct.alphaOffset)};
}

SDL_Color transformedRgb(const ColorTransform& ct, uint32_t rgb) {
    return transformed(ct, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
}

// Vertex colours multiply the texture, so they carry a transform without offsets or gains.
bool modulates(const ColorTransform& ct) {
    // A vertex colour is a byte that scales the texel by 0 to 1. A gain of 1.5 would be clamped to
    // 255 and lost, so such a transform has to go into the pixels.
    auto unit = [](double m) { return m >= 0 && m <= 1; };
    return ct.redOffset == 0 && ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0 &&
           unit(ct.redMultiplier) && unit(ct.greenMultiplier) && unit(ct.blueMultiplier) && unit(ct.alphaMultiplier);
}

std::vector<uint32_t> transformPixels(const std::vector<uint32_t>& px, const ColorTransform& ct) {
    // A channel has just 256 possible values, so the transform is worked out once per value and
    // each pixel needs four lookups.
    std::array<uint8_t, 256> r, g, b, a;
    for (int v = 0; v < 256; ++v) {
        r[v] = channel(v, ct.redMultiplier, ct.redOffset);
        g[v] = channel(v, ct.greenMultiplier, ct.greenOffset);
        b[v] = channel(v, ct.blueMultiplier, ct.blueOffset);
        a[v] = channel(v, ct.alphaMultiplier, ct.alphaOffset);
    }
    std::vector<uint32_t> out(px.size());
    for (size_t i = 0; i < px.size(); ++i) {
        uint32_t p = px[i];
        out[i] = uint32_t(a[p >> 24]) << 24 | uint32_t(r[(p >> 16) & 0xFF]) << 16 | uint32_t(g[(p >> 8) & 0xFF]) << 8 |
                 b[p & 0xFF];
    }
    return out;
}

// Output pixels covering the rectangle, kept within what an int holds.
SDL_Rect pixelRect(const Rect& r) {
    // Clamping alone lets NaN through, and converting that to int is undefined. The limit also
    // keeps the differences x1 - x0 and y1 - y0 within an int. Edges round outwards: x from 10.2
    // to 15.7 becomes 10 to 16, a width of 6.
    auto lim = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -1e8, 1e8); };
    int x0 = static_cast<int>(std::floor(lim(r.x))), y0 = static_cast<int>(std::floor(lim(r.y)));
    int x1 = static_cast<int>(std::ceil(lim(r.right()))), y1 = static_cast<int>(std::ceil(lim(r.bottom())));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FPoint fpoint(Point p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// Below 1e7 a float still holds each whole number exactly, and the cast to int in drawQuad cannot
// overflow.
bool whole(float v) { return v == std::floor(v) && std::abs(v) < 1e7f; }

}  // namespace

Renderer::Renderer(SDL_Renderer* target, std::shared_ptr<FontSet> fonts, SoftwareShapes shapes)
    : target_(target), fonts_(std::move(fonts)) {
    SDL_RendererInfo info{};
    // Spans imitate SDL's software rasteriser, so another kind of target, or one whose info cannot
    // be read, keeps to SDL_RenderGeometry.
    spans_ = shapes == SoftwareShapes::Spans && SDL_GetRendererInfo(target_, &info) == 0 &&
             (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() = default;

void Renderer::drawFrame(const DisplayObject& root, uint32_t background) {
    // Must come before any drawing: cache entries are stamped with this number and sweep drops
    // those that carry another.
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    outputW_ = w;
    outputH_ = h;
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(target_, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(target_, &viewport);
    // Spans are computed straight in output pixels, so a render scale or a shifted viewport would
    // put them in the wrong place.
    spansFrame_ = spans_ && scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0;
    const Stage* stage = root.stage();
    // A 1280x960 output with a 640x960 stage gives scale 1 and an x offset of 320, so a bar of 320
    // pixels stands on each side.
    const Letterbox box = Letterbox::fit(w, h, stage ? stage->stageWidth : 640, stage ? stage->stageHeight : 960);
    stageToOutput_ = box.stageToOutput();

    clip_.reset();
    applyClip();
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    // The bars; a stage that fills the whole output leaves none, and the background covers it.
    const SDL_Rect stageArea = pixelRect(box.stageRect());
    if (stageArea.x > 0 || stageArea.y > 0 || stageArea.x + stageArea.w < w || stageArea.y + stageArea.h < h) {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
    }

    std::optional<SDL_Rect> none;
    if (pushClip(box.stageRect(), none)) {
        SDL_SetRenderDrawColor(target_, (background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF, 255);
        SDL_RenderFillRect(target_, &*clip_);
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        // The parent's matrix places a root that is itself inside a tree; drawNode adds the root's
        // own. Colour starts from a fresh transform, so the alpha and tint of the root's ancestors
        // do not reach it.
        const Matrix parent = root.parent() ? stageToOutput_ * root.parent()->concatenatedMatrix() : stageToOutput_;
        drawNode(root, parent, ColorTransform{});
        restoreClip(none);
    }
    sweep();
}

void Renderer::drawNode(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentColor) {
    if (!o.visible || o.isMask()) return;
    // Alpha is this node's own last step: it fades what its colour transform gives.
    ColorTransform own = o.colorTransform;
    own.alphaMultiplier *= o.alpha;
    own.alphaOffset *= o.alpha;
    const ColorTransform ct = parentColor.concat(own);
    if (ct.alphaMultiplier == 0 && ct.alphaOffset <= 0) return;  // nothing below can show
    const Matrix m = parent * o.localMatrix();
    // One test for six values: an infinity or NaN in any of them makes the sum non-finite, and
    // such a node is skipped with its whole subtree.
    if (!std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty)) return;

    std::optional<SDL_Rect> saved;
    const auto& mask = o.mask();
    if (mask) {
        // The mask may sit elsewhere in the tree, so its bounds are taken in its own space and
        // mapped by its own full matrix, not by m.
        const Rect bounds = (stageToOutput_ * mask->concatenatedMatrix()).mapRect(mask->getBounds(mask.get()));
        // Returning without restoreClip is right here, as a failed pushClip leaves the clip
        // unchanged.
        if (!pushClip(bounds, saved)) return;
    }
    if (auto* s = dynamic_cast<const Shape*>(&o)) {
        drawShape(*s, m, ct);
    } else if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
        drawBitmap(*b, m, ct);
    } else if (auto* t = dynamic_cast<const TextField*>(&o)) {
        drawText(*t, m, ct);
    } else if (auto* c = dynamic_cast<const Container*>(&o)) {
        for (const auto& child : c->children()) drawNode(*child, m, ct);
    }
    if (mask) restoreClip(saved);
}

void Renderer::drawShape(const Shape& s, const Matrix& m, const ColorTransform& ct) {
    const auto& mesh = s.graphics.mesh();
    if (mesh.empty()) return;
    // vertices_ is a buffer reused from shape to shape, and drawSpans reads the triangles from it,
    // so it must be filled before that call.
    vertices_.resize(mesh.size());
    bool opaque = true;
    for (size_t i = 0; i < mesh.size(); ++i) {
        const Vertex& v = mesh[i];
        vertices_[i] = {fpoint(m.apply({v.x, v.y})), transformed(ct, v.r, v.g, v.b, v.a), {0, 0}};
        opaque = opaque && vertices_[i].color.a == 255;
    }
    if (outsideClip(vertices_.data(), vertices_.size())) return;
    const int n = static_cast<int>(vertices_.size());
    // Spans need one colour per triangle and corners within 8191 pixels of the origin; gradients
    // and far-off corners go to SDL instead. drawSpans sets the blend mode back to BLEND itself.
    if (spansFrame_ && spansMatchSdl(vertices_.data(), n)) {
        drawSpans(opaque);
        return;
    }
    // Opaque triangles need no blending, which the software renderer draws much faster.
    if (opaque) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(target_, nullptr, vertices_.data(), n, nullptr, 0);
    if (opaque) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

void Renderer::drawBitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct) {
    const auto& data = b.bitmapData();
    if (!data || data->width() == 0 || data->height() == 0) return;
    bool baked = false;
    SDL_Texture* tex = bitmapTexture(data, ct, baked);
    if (!tex) return;
    SDL_SetTextureScaleMode(tex, b.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // A baked texture already holds the transform, so tinting it too would apply it twice.
    // Otherwise the vertices carry it: an alpha multiplier of 0.5 becomes a vertex alpha of 128.
    const SDL_Color color = baked ? SDL_Color{255, 255, 255, 255} : transformed(ct, 1, 1, 1, 1);
    drawQuad(tex, {0, 0, double(data->width()), double(data->height())}, m, color);
}

void Renderer::drawText(const TextField& t, const Matrix& m, const ColorTransform& ct) {
    const double outputScale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    if (!(outputScale > 0.01)) return;
    std::optional<SDL_Rect> saved;
    // A field clipped away entirely returns before textEntry can stamp it, so unless it is drawn
    // otherwise in this frame, sweep frees its textures.
    if (!pushClip(m.mapRect({0, 0, t.fieldWidth(), t.fieldHeight()}), saved)) return;
    // Rasterised at the scale it is shown at (in eighths, so a tween does not re-render every frame).
    TextEntry& e = textEntry(t, std::max(1.0, std::round(outputScale * 8)) / 8);
    for (const auto& p : e.pieces) drawQuad(p.texture.get(), p.box, m, transformedRgb(ct, p.color));
    restoreClip(saved);
}

void Renderer::drawQuad(SDL_Texture* tex, const Rect& r, const Matrix& m, SDL_Color color) {
    const SDL_Vertex v[4] = {{fpoint(m.apply({r.x, r.y})), color, {0, 0}},
                             {fpoint(m.apply({r.right(), r.y})), color, {1, 0}},
                             {fpoint(m.apply({r.right(), r.bottom()})), color, {1, 1}},
                             {fpoint(m.apply({r.x, r.bottom()})), color, {0, 1}}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (outsideClip(v, 4)) return;
    // Unscaled, unturned, untinted and on whole pixels: a plain copy, the software renderer's
    // blit, gives the same pixels as sampling the texture over two triangles, far faster.
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const SDL_FPoint a = v[0].position, c = v[2].position;
    // Equal y along the top and equal x down the left rule out turning and skew; the far corner
    // one texture size away rules out scaling and flipping. A 64x32 texture at (10, 20) must end
    // at (74, 52); at x 10.5 it goes to the triangles.
    if (sameColour(color, {255, 255, 255, 255}) && v[1].position.y == a.y && v[3].position.x == a.x &&
        c.x - a.x == static_cast<float>(tw) && c.y - a.y == static_cast<float>(th) && whole(a.x) && whole(a.y)) {
        const SDL_Rect dst{static_cast<int>(a.x), static_cast<int>(a.y), tw, th};
        SDL_RenderCopy(target_, tex, nullptr, &dst);
        return;
    }
    SDL_RenderGeometry(target_, tex, v, 4, indices, 6);
}

Renderer::Texture Renderer::upload(const std::vector<uint32_t>& pixels, int width, int height) {
    Texture tex(SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!tex || SDL_UpdateTexture(tex.get(), nullptr, pixels.data(), width * 4) != 0) {
        trace("Renderer: cannot upload a " + std::to_string(width) + "x" + std::to_string(height) +
              " bitmap: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    return tex;
}

// Gives back a texture the cache owns, or null after a failed upload, which is remembered so that
// the work and the trace are not repeated each frame. A transform that vertex colours can carry
// shares the plain texture; any other gets a variant of its own, found again by comparing
// transforms.
SDL_Texture* Renderer::bitmapTexture(const std::shared_ptr<const BitmapData>& data, const ColorTransform& ct,
                                     bool& baked) {
    BitmapEntry& e = bitmaps_[data.get()];
    if (e.data.lock() != data) e = BitmapEntry{data, nullptr, {}, false};  // new, or a new object at a freed address
    if (e.failed) return nullptr;
    baked = !modulates(ct);
    if (!baked) {
        if (!e.plain) e.failed = !(e.plain = upload(data->pixels(), data->width(), data->height()));
        return e.plain.get();
    }
    for (auto& v : e.variants) {
        if (v.color == ct) {
            // Without this stamp sweep would free the variant at the end of the frame and the next
            // one would transform and upload all the pixels again.
            v.usedIn = frame_;
            return v.texture.get();
        }
    }
    Texture tex = upload(transformPixels(data->pixels(), ct), data->width(), data->height());
    if (!tex) {
        e.failed = true;
        return nullptr;
    }
    e.variants.push_back({ct, std::move(tex), frame_});
    return e.variants.back().texture.get();
}

Renderer::TextEntry& Renderer::textEntry(const TextField& t, double scale) {
    TextEntry& e = texts_[&t];
    e.usedIn = frame_;
    const std::weak_ptr<const DisplayObject> owner = t.weak_from_this();
    // The map key is just an address, which a new field may reuse, so the owners' control blocks
    // are compared as well. Two empty pointers would compare equal; the expired test rejects them,
    // so a field held by no shared_ptr is rasterised anew on each call.
    const bool sameOwner = !owner.expired() && !owner.owner_before(e.owner) && !e.owner.owner_before(owner);
    if (sameOwner && e.version == t.version() && e.scale == scale) return e;

    e.owner = owner;
    e.version = t.version();
    e.scale = scale;
    e.pieces.clear();
    // Rasterised in white so that the vertex colour can tint it when drawn; a changed colour
    // transform then needs no new texture.
    const SDL_Color white{255, 255, 255, 255};
    for (const TextLine& line : t.lines()) {
        for (const TextLine::Piece& p : line.pieces) {
            if (p.text.find_first_not_of(' ') == std::string::npos) continue;
            // Whole pixel sizes at both ends: the glyphs' real enlargement.
            const int renderPx = FontSet::pixelSize(p.format.size * scale);
            // Dividing by this ratio brings glyph sizes back to field units. Size 10.4 at scale
            // 1.25 renders at 13 pixels against a base of 10, so the ratio is 1.3, not 1.25.
            const double ratio = static_cast<double>(renderPx) / FontSet::pixelSize(p.format.size);
            TTF_Font* font = fonts_->font(renderPx, p.format.bold);
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, p.text.c_str(), white);
            // A piece that fails is left out but the entry still counts as current, so it is not
            // tried again until the version or scale changes.
            if (!surface) {
                trace(std::string("Renderer: cannot render text \"") + p.text + "\": " + TTF_GetError());
                continue;
            }
            // Subtracting the font's ascent from the line's baseline puts the glyphs on it. The
            // surface's size has to be read before the surface is freed below.
            const Rect box{line.x + p.x, line.y + line.ascent - TTF_FontAscent(font) / ratio, surface->w / ratio,
                           surface->h / ratio};
            Texture tex(SDL_CreateTextureFromSurface(target_, surface));
            SDL_FreeSurface(surface);
            if (!tex) {
                trace(std::string("Renderer: cannot make a texture of text \"") + p.text + "\": " + SDL_GetError());
                continue;
            }
            SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
            e.pieces.push_back({std::move(tex), box, p.format.color});
        }
    }
    return e;
}

// Stores the old clip in saved even when it returns false, but changes clip_ only on success. A
// clip of x 0 to 100 pushed with 80 to 150 leaves 80 to 100.
bool Renderer::pushClip(const Rect& r, std::optional<SDL_Rect>& saved) {
    saved = clip_;
    SDL_Rect want = pixelRect(r);
    if (clip_ && !SDL_IntersectRect(&*clip_, &want, &want)) return false;
    if (want.w <= 0 || want.h <= 0) return false;
    clip_ = want;
    applyClip();
    return true;
}

void Renderer::restoreClip(const std::optional<SDL_Rect>& saved) {
    clip_ = saved;
    applyClip();
}

bool Renderer::outsideClip(const SDL_Vertex* v, size_t n) const {
    if (!clip_ || n == 0) return false;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    // Tests the bounding box with strict comparisons, so it errs towards drawing: art that touches
    // the clip's edge, or whose box alone overlaps it, is still sent to SDL.
    return x1 < clip_->x || y1 < clip_->y || x0 > clip_->x + clip_->w || y0 > clip_->y + clip_->h;
}

void Renderer::applyClip() { SDL_RenderSetClipRect(target_, clip_ ? &*clip_ : nullptr); }

void Renderer::sweep() {
    std::erase_if(texts_, [&](const auto& kv) { return kv.second.usedIn != frame_; });
    std::erase_if(solids_, [&](const auto& kv) { return kv.second.usedIn != frame_; });
    // A plain bitmap texture outlives frames that do not draw it and goes when its data dies; the
    // baked variants last only while each frame uses them.
    std::erase_if(bitmaps_, [](const auto& kv) { return kv.second.data.expired(); });
    for (auto& [key, e] : bitmaps_) std::erase_if(e.variants, [&](const Variant& v) { return v.usedIn != frame_; });
}

// Counts text pieces, plain bitmaps and baked variants; the solid colour textures used for
// blending spans are not included.
size_t Renderer::cachedTextures() const {
    size_t n = 0;
    for (const auto& [key, e] : texts_) n += e.pieces.size();
    for (const auto& [key, e] : bitmaps_) n += (e.plain ? 1 : 0) + e.variants.size();
    return n;
}

}  // namespace rt::sdl
