/*
 * Renders a display tree off screen on the CPU and hands the frame back as pixels, an icon or a
 * PNG. Each entry point goes through renderSurface, which makes the surface, draws one frame on it
 * and returns it owned by a smart pointer. The SDL renderer borrows the surface and the Renderer
 * borrows the SDL renderer, so they must be torn down in the reverse order of their making.
 */
#include "platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sdl/font_set.h"
#include "platform/sdl/renderer.h"

namespace rt::sdl {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface renderSurface(const DisplayObject& root, int width, int height, uint32_t background,
                      SoftwareShapes shapes = SoftwareShapes::Spans) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("cannot render a frame of " + std::to_string(width) + "x" + std::to_string(height));
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw std::runtime_error(std::string("cannot create a frame surface: ") + SDL_GetError());
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target(SDL_CreateSoftwareRenderer(surface.get()),
                                                                  SDL_DestroyRenderer);
    if (!target) throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
    {
        // The inner scope frees the Renderer's textures while their SDL_Renderer still exists. SDL
        // may queue draw calls, so the flush puts them into the surface before anyone reads it.
        Renderer renderer(target.get(), FontSet::japanese(), shapes);
        renderer.drawFrame(root, background);
        SDL_RenderFlush(target.get());
    }
    return surface;
}

}  // namespace

Image renderToImage(const DisplayObject& root, int width, int height, uint32_t background,
                    SoftwareShapes shapes) {
    Surface s = renderSurface(root, width, height, background, shapes);
    Image img{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    SDL_LockSurface(s.get());
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may exceed width * 4, so rows are found through it and copied
        // one by one into the tightly packed image.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        std::copy(row, row + width, img.pixels.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    SDL_UnlockSurface(s.get());
    return img;
}

Image renderIcon(const DisplayObject& art, int pixels) {
    // The letterbox fits the stage's width to the image's, so its top square fills the icon.
    Image frame = renderToImage(art, pixels, pixels * 3 / 2);
    frame.height = pixels;
    // Rows run top to bottom, so cutting the vector short keeps the top square: for 32 pixels the
    // frame is 32x48 and the first 1024 of its 1536 pixels stay.
    frame.pixels.resize(static_cast<size_t>(pixels) * pixels);
    return frame;
}

void renderToPng(const DisplayObject& root, int width, int height, const std::filesystem::path& path,
                 uint32_t background) {
    Surface s = renderSurface(root, width, height, background);
    if (IMG_SavePNG(s.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot save " + path.string() + ": " + IMG_GetError());
}

}  // namespace rt::sdl
