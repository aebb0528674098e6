/*
 * Converts between cells of 30 points and the body's position, which is the only record of where
 * the walker stands: moving the body moves the walker.
 */
#pragma once
#include <cmath>
#include <vector>

#include "people/pathfinding/path_walker.h"
#include "platform/display/display_object.h"

namespace zelko::testing {

// A character for the finder: stands where its body stands and records what it is told.
class FakeWalker : public PathWalker {
public:
    rt::DisplayObject body;
    std::vector<CellPoint> mementos;
    int finishes = 0;
    int searchFalses = 0;

    void placeAt(int32_t cx, int32_t cy) {
        body.x = cx * 30 + 15;
        body.y = cy * 30 + 15;
    }
    CellPoint getMyPosition() const override {
        // An exact edge belongs to the lower cell: 45 gives ceil(1.5) - 1 = 1, 30 gives 0, and 0
        // or less gives -1.
        auto cell = [](double p) { return std::max<int32_t>(-1, static_cast<int32_t>(std::ceil(p / 30)) - 1); };
        return {cell(body.x), cell(body.y)};
    }
    void GetNewMemento(int32_t next_x, int32_t next_y) override { mementos.push_back({next_x, next_y}); }
    void moveFinish() override { ++finishes; }
    void searchFalse() override { ++searchFalses; }
    rt::DisplayObject& walkerBody() override { return body; }
};

}  // namespace zelko::testing
