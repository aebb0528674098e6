/*
 * Turns the shares of three networks into a shuffled deck and draws one card per play, so over a
 * whole deck each network leads in proportion to its share. The drawn network goes first and the
 * others follow as fallbacks. A deck outlives the call that filled it, so changed shares affect
 * the cards only at the next refill.
 */
#include "services/video/play_deck.h"

#include <algorithm>
#include <utility>

#include "app/util/my_util.h"

namespace zelko {

namespace {

int32_t shareOf(const VideoShares& shares, int32_t network) { return shares[static_cast<size_t>(network - 1)]; }

}  // namespace

void swapShuffle(std::vector<int32_t>& list) {
    const auto n = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < n; ++i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(MyUtil::xGetRandom(0, n - 1))]);
}

void PlayDeck::refill(const VideoShares& shares) {
    for (int32_t network = PriorityMaioNum; network <= VIDEO_LENGTH; ++network) {
        const int32_t share = shareOf(shares, network);
        // Integer division: 33 gives 6 cards, while 4, 0 and the -1 of a missing key give none.
        for (int32_t c = 0; c < share / 5; ++c) cards_.push_back(network);
    }
    swapShuffle(cards_);
}

std::vector<int32_t> PlayDeck::order(const VideoShares& shares) {
    if (cards_.empty()) refill(shares);
    std::vector<int32_t> result;
    // Still empty after a refill means that no share reaches 5.
    if (cards_.empty()) {
        for (int32_t network = PriorityMaioNum; network <= VIDEO_LENGTH; ++network)
            if (shareOf(shares, network) == 0) result.push_back(network);
        swapShuffle(result);
        return result;
    }
    const int32_t first = cards_.back();
    cards_.pop_back();
    result.push_back(first);
    std::vector<int32_t> others;
    for (int32_t network = PriorityMaioNum; network <= VIDEO_LENGTH; ++network)
        if (network != first) others.push_back(network);
    // Exactly two remain, as the drawn card is one of the numbers 1 to 3.
    const int32_t a = others[0], b = others[1];
    const int32_t shareA = shareOf(shares, a), shareB = shareOf(shares, b);
    // Shares of 0 and -1 differ but neither is positive, so they go on to the filter below.
    if (shareA != shareB && std::max(shareA, shareB) > 0) {
        const int32_t larger = shareA > shareB ? a : b, smaller = shareA > shareB ? b : a;
        result.push_back(larger);
        if (shareOf(shares, smaller) >= 0) result.push_back(smaller);
        return result;
    }
    std::vector<int32_t> rest;
    for (int32_t network : others)
        if (shareOf(shares, network) >= 0) rest.push_back(network);
    swapShuffle(rest);
    result.insert(result.end(), rest.begin(), rest.end());
    return result;
}

}  // namespace zelko
