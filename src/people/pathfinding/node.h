#pragma once
#include <cstdint>

namespace zelko {

// One cell of the walk map: its column and row, its cell code (or a search mark), and the
// search's bookkeeping for it. The map owns its nodes.
struct Node {
    Node(int32_t x, int32_t y, int32_t state) : x(x), y(y), state(state) {}

    int32_t x, y;
    int32_t state;
    // The node from which the current search first reached this one.
    Node* parent = nullptr;
    // The search's estimate f = g + h.
    double f_star = 0;

    // The finder's list flags, valid only while `searchStamp` names the running search; any
    // other stamp reads as a cleared node on neither list.
    uint64_t searchStamp = 0;
    uint32_t openSeq = 0;  // order of entry into the open list
    uint8_t list = 0;      // 0 none, 1 open, 2 closed

    void clear() {
        parent = nullptr;
        f_star = 0;
    }
    bool isGoalNode() const;
    bool isWalk() const;
    bool isFloor() const;
    bool isCrushWall() const;
    bool canSit() const;
};

}  // namespace zelko
