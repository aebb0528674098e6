#pragma once
#include <cstdint>
#include <vector>

#include "services/video/video_network.h"

namespace zelko {

// One ad kind's deck of network cards that spreads plays over the networks by their shares,
// and the order in which a play tries the networks.
class PlayDeck {
public:
    // Appends share / 5 cards (the fraction cut) for maio, then nend, then AdMob, and shuffles
    // the whole deck.
    void refill(const VideoShares& shares);

    // The networks to try for one play, first to last. Draws the deck's last card (refilling
    // an empty deck first); the drawn network comes first whatever its readiness, then the
    // other network with the larger positive share and after it the remaining one if its
    // share is 0 or more; with equal shares, or no positive one, the others with a share of 0
    // or more in a random order. When even a refilled deck is empty: the networks whose share
    // is exactly 0, in a random order.
    std::vector<int32_t> order(const VideoShares& shares);

    const std::vector<int32_t>& cards() const { return cards_; }

private:
    std::vector<int32_t> cards_;
};

// For i = 0 to n - 1, swaps element i with element xGetRandom(0, n - 1).
void swapShuffle(std::vector<int32_t>& list);

}  // namespace zelko
