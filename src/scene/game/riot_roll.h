#pragma once
#include <cstdint>

namespace zelko {

// The riot planned at a day start: its hour (9 or 10) and minute (0 or 30).
struct RiotPlan {
    bool planned = false;
    int32_t hour = 0;
    int32_t minute = 0;
};

// Draws 1..100 on every day; a riot is planned when the draw is at most the chance, except on
// days 1 and 2 and for a chance of 2 or less. A planned riot draws its hour, then its minute.
RiotPlan rollRiot(int32_t chance, int32_t days);

// The most rooms a riot may smash: one for every five unlocked build slots, rounded up.
int32_t crushLimitFor(int32_t unlockedSlots);

}  // namespace zelko
