#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/sdl/software_shapes.h"

namespace rt {
class DisplayObject;
}

namespace rt::sdl {

// Pixels as 0xAARRGGBB, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Renders a frame of `root` (as Renderer::drawFrame: letterboxed, on `background`) into a
// width x height software surface. Needs no display and no SDL video. Text is laid out with
// whatever TextMetrics are installed; install TtfTextMetrics first for layout that matches.
// `shapes` chooses how shapes are drawn, for tests that compare the two ways.
// Throws std::runtime_error when the surface or renderer cannot be made.
Image renderToImage(const DisplayObject& root, int width, int height, uint32_t background = 0xFFFFFF,
                    SoftwareShapes shapes = SoftwareShapes::Spans);
// A window icon: the stage's top-left square (as wide as the stage) drawn at `pixels` square.
Image renderIcon(const DisplayObject& art, int pixels);
// The same frame saved as a PNG file; throws std::runtime_error naming the path on failure.
void renderToPng(const DisplayObject& root, int width, int height, const std::filesystem::path& path,
                 uint32_t background = 0xFFFFFF);

}  // namespace rt::sdl
