/*
 * Builds checked pixel buffers with a fresh revision number and lets a bitmap take its content
 * bounds from the buffer it shares.
 */
#include "platform/display/bitmap.h"

#include "platform/base/game_error.h"
#include "platform/display/revision.h"

namespace rt {

BitmapData::BitmapData(int width, int height, std::vector<uint32_t> pixels)
    : w_(width), h_(height), px_(std::move(pixels)), revision_(nextRevision()) {
    // The pixel count must equal width times height, which keeps the index computed in pixel()
    // inside the vector.
    if (w_ < 0 || h_ < 0 || px_.size() != static_cast<size_t>(w_) * static_cast<size_t>(h_))
        throw GameError("bitmap data of " + std::to_string(w_) + "x" + std::to_string(h_) + " needs " +
                        std::to_string(static_cast<size_t>(w_) * h_) + " pixels, got " + std::to_string(px_.size()));
}

BitmapData::BitmapData(int width, int height, uint32_t fill)
    : BitmapData(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, fill)) {}

// Rows are stored one after another: in a 4-wide image, (2, 1) is index 6. Outside the image the
// result is 0, fully transparent.
uint32_t BitmapData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[static_cast<size_t>(y) * w_ + x];
}

Rect Bitmap::contentBounds() const {
    if (!data_) return {};
    return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

}  // namespace rt
