#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object.h"

namespace rt {

// Immutable pixels, shared by every bitmap that shows them. Pixels are 0xAARRGGBB, straight alpha.
class BitmapData {
public:
    BitmapData(int width, int height, std::vector<uint32_t> pixels);
    BitmapData(int width, int height, uint32_t fill);
    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint32_t>& pixels() const { return px_; }
    uint32_t pixel(int x, int y) const;
    // Tells these pixels from any others, also from data later made at the same address.
    uint64_t revision() const { return revision_; }

private:
    int w_, h_;
    std::vector<uint32_t> px_;
    uint64_t revision_;
};

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr) : data_(std::move(data)) { setClassName("Bitmap"); }
    const std::shared_ptr<const BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<const BitmapData> d) { data_ = std::move(d); }
    bool smoothing = true;
    bool interactive() const override { return false; }
    Rect contentBounds() const override;

private:
    std::shared_ptr<const BitmapData> data_;
};

}  // namespace rt
