#pragma once
// A 640 by 960 software surface with the game's renderer drawing into it, as screenshots and
// CI draw.
#include <SDL.h>

#include <memory>

#include "platform/sdl/font_set.h"
#include "platform/sdl/renderer.h"

namespace bench {

class SoftwareTarget {
public:
    // One frame of `root`, drawn through to the surface.
    void draw(const rt::DisplayObject& root) {
        renderer_.drawFrame(root);
        SDL_RenderFlush(target_.get());
    }

private:
    // Declared in the order they are made; each goes before what it draws into.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{
        SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target_{SDL_CreateSoftwareRenderer(surface_.get()),
                                                                          SDL_DestroyRenderer};
    rt::sdl::Renderer renderer_{target_.get(), rt::sdl::FontSet::japanese()};
};

}  // namespace bench
