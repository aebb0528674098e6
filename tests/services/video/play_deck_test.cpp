/*
 * Checks how a deck of network cards turns shares into the order in which a play tries the
 * networks. refill() lays one card per full 5 of share and shuffles them; order() refills an empty
 * deck, draws a card if there is one, puts its network first and adds the others by their shares.
 * Where a test needs exact orders, scripted draws replace the runtime's random source.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/runtime/headless_runtime.h"
#include "services/video/play_deck.h"
#include "support/fakes/scripted_random.h"

namespace zelko {
namespace {

using testing::ScriptedRandom;
using Order = std::vector<int32_t>;
constexpr int32_t M = PriorityMaioNum, N = PriorityNendNum, A = PriorityAdmobNum;

class PlayDeckTest : public ::testing::Test {
protected:
    void draws(std::vector<double> d) { runtime.setRandom(std::make_unique<ScriptedRandom>(std::move(d))); }
    rt::HeadlessRuntime runtime;
    PlayDeck deck;
};

TEST_F(PlayDeckTest, SharesFiftyThirtyTwentyGiveTenSixFourCardsAndRefillEveryTwentyPlays) {
    const VideoShares shares{50, 30, 20};
    deck.refill(shares);
    std::map<int32_t, int> count;
    for (int32_t c : deck.cards()) ++count[c];
    EXPECT_EQ(count, (std::map<int32_t, int>{{M, 10}, {N, 6}, {A, 4}}));

    PlayDeck played;
    // Twenty plays use up the 10 + 6 + 4 cards, so the second round starts on an empty deck and
    // has to refill it; the counts hold for any shuffle.
    for (int round = 0; round < 2; ++round) {
        std::map<int32_t, int> first;
        for (int play = 0; play < 20; ++play) ++first[played.order(shares).front()];
        EXPECT_EQ(first, (std::map<int32_t, int>{{M, 10}, {N, 6}, {A, 4}}));
        EXPECT_TRUE(played.cards().empty());
    }
}

TEST_F(PlayDeckTest, RefillAppendsByNetworkThenSwapsEachPlaceWithADrawnOne) {
    // 2 maio, none for nend's 4, 1 AdMob: M M A, each place swapped with place 0.
    draws({0.0});
    deck.refill({10, 4, 5});
    // M M A is unchanged by the swaps at places 0 and 1; the last one, of places 2 and 0, brings A
    // to the front.
    EXPECT_EQ(deck.cards(), (Order{A, M, M}));
    PlayDeck swapped;
    // i = 0 swaps with 2, i = 1 with 0, i = 2 with 2.
    draws({ScriptedRandom::forInt(2, 0, 2), ScriptedRandom::forInt(0, 0, 2), ScriptedRandom::forInt(2, 0, 2)});
    swapped.refill({10, 4, 5});
    // M M A becomes A M M, then M A M, and the last swap leaves it so.
    EXPECT_EQ(swapped.cards(), (Order{M, A, M}));
}

TEST_F(PlayDeckTest, OrderFollowsTheDrawnCardByShares) {
    struct Case {
        const char* name;
        VideoShares shares;
        int32_t card;
        std::set<Order> orders;  // every order the shuffles can give
    };
    const std::vector<Case> cases = {
        {"equal shares follow in a random order", {40, 20, 40}, N, {{N, M, A}, {N, A, M}}},
        {"the larger share follows first", {40, 20, 60}, N, {{N, A, M}}},
        {"larger share not above 0", {100, -1, 0}, M, {{M, A}}},
        {"the smaller follows only with 0 or more", {100, 3, -1}, M, {{M, N}}},
        {"a share of 3 still follows a card", {0, 3, 100}, A, {{A, N, M}}},
        {"both without a key", {-1, 100, -1}, N, {{N}}},
        {"the card comes first even with a larger share behind", {5, 90, 0}, M, {{M, N, A}}},
        {"equal zero shares", {0, 50, 0}, N, {{N, M, A}, {N, A, M}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<Order> seen;
        // The one-card refill takes a draw; the two followers' swaps reverse them or not.
        for (double r : {0.0, 0.99}) {
            draws({0.0, 0.0, r});
            PlayDeck one;
            VideoShares onlyCard{-1, -1, -1};
            // Card numbers start at 1 and the share indexes at 0. A share of 5 gives one card and
            // -1 none, so order() draws the wanted card and c.shares decides only the followers.
            onlyCard[static_cast<size_t>(c.card - 1)] = 5;
            one.refill(onlyCard);
            seen.insert(one.order(c.shares));
            EXPECT_TRUE(one.cards().empty());
        }
        // Equality of the sets shows both that each listed order can occur and that no other did.
        EXPECT_EQ(seen, c.orders);
    }
}

// No share of 5 or more: no card at all, so the play tries the networks with a share of
// exactly 0 ("" from the server counts as 0), a share of 3 or -1 never.
TEST_F(PlayDeckTest, WithoutCardsOnlyZeroSharesAreTried) {
    struct Case {
        VideoShares shares;
        std::set<Order> orders;
    };
    for (const Case& c : std::vector<Case>{{{0, 3, -1}, {{M}}},
                                           {{3, 0, 0}, {{N, A}, {A, N}}},
                                           {{-1, 4, 3}, {{}}},
                                           {{0, 0, 0}, {{M, N, A}, {N, A, M}, {A, N, M}, {M, A, N}, {N, M, A}, {A, M, N}}}}) {
        std::set<Order> seen;
        // The three values pick the first, middle and last of three places, and the 27
        // combinations reach all six orders.
        for (double r0 : {0.0, 0.5, 0.99})
            for (double r1 : {0.0, 0.5, 0.99})
                for (double r2 : {0.0, 0.5, 0.99}) {
                    draws({r0, r1, r2});
                    seen.insert(deck.order(c.shares));
                    EXPECT_TRUE(deck.cards().empty());
                }
        EXPECT_EQ(seen, c.orders) << c.shares[0] << " " << c.shares[1] << " " << c.shares[2];
    }
}

}  // namespace
}  // namespace zelko
