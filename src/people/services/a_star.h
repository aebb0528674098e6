#pragma once
#include <cstdint>

namespace zelko {

// The cell codes of the path finder's grid (meanings as in the walk grid); the field compares
// cells with `O`.
struct AStar {
    static constexpr int32_t O = 0;            // open floor
    static constexpr int32_t X = 1;            // wall
    static constexpr int32_t SIT = 2;          // seat or work spot
    static constexpr int32_t GET_FOOD = 3;     // tray pick-up
    static constexpr int32_t TRUSH_FOOD = 4;   // tray return
    static constexpr int32_t ROOM_FLOOR = 5;
    static constexpr int32_t CRUSH_WALL = 6;   // outer wall rioters can break
    static constexpr int32_t TABLE = 9;
    static constexpr int32_t S = 88;           // search start
    static constexpr int32_t G = 99;           // search goal
};

}  // namespace zelko
