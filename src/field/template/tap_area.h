#pragma once
#include <cstdint>

namespace zelko {

class FieldSheet;
class FieldTemplete;

// The last tapped cell of the field: local to its section, and the same cell in global cells.
class TapArea {
public:
    explicit TapArea(FieldSheet& sheet) : sheet_(sheet) {}

    // Records the section's local cell and converts it with the walk grid.
    void record(int32_t localX, int32_t localY, FieldTemplete& section);

    int32_t cellX = 0, cellY = 0;
    FieldTemplete* targetField = nullptr;
    int32_t globalX = 0, globalY = 0;

private:
    FieldSheet& sheet_;
};

}  // namespace zelko
