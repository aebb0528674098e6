#pragma once
#include <cstdint>
#include <string>

#include "people/services/cell_point.h"

namespace zelko {

// A destination area of the field: its top-left cell, its size in cells and its name
// ("lunch", "bath", "factory", "laundry", "sewing", "ground" or "electro").
class mokutekichiData {
public:
    mokutekichiData(CellPoint area, int32_t width, int32_t height, std::string name)
        : area_(area), width_(width), height_(height), name_(std::move(name)) {}

    CellPoint getArea() const { return area_; }
    int32_t getWidth() const { return width_; }
    int32_t getHeight() const { return height_; }
    const std::string& getName() const { return name_; }

private:
    CellPoint area_;
    int32_t width_;
    int32_t height_;
    std::string name_;
};

}  // namespace zelko
