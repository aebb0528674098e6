/*
 * Checks that placementOrder() goes round the kinds, taking one of each kind still held per pass,
 * and stops when all are placed or the limit is reached.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene/game/placement.h"

namespace {

using zelko::placementOrder;
using Kinds = std::vector<int32_t>;

struct PlacementCase {
    const char* name;
    Kinds held;  // by kind, from kind 1
    int32_t limit;
    Kinds order;
};

// Held {3, 1, 0, 0, 2} gives 1, 2, 5, then 1, 5, then 1.
TEST(Placement, PassesVisitTheKindsInOrderUntilTheTotalOrTheLimit) {
    const std::vector<PlacementCase> cases = {
        {"three passes", {3, 1, 0, 0, 2}, 40, {1, 2, 5, 1, 5, 1}},
        {"guards over the limit", {0, 16, 1, 0, 0, 0}, 15, {2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"none held", {0, 0, 0}, 40, {}},
        {"a limit of none", {2, 2}, 0, {}},
        {"the limit inside a pass", {2, 2, 2}, 4, {1, 2, 3, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(placementOrder(c.held, c.limit), c.order) << c.name;
}

// The limit only cuts the list short; it must not change the order before the cut.
TEST(Placement, FiftyHeldGiveTheFirstFortyOfTheOrder) {
    const Kinds held = {25, 10, 0, 0, 15};
    const Kinds all = placementOrder(held, 1000);
    ASSERT_EQ(all.size(), 50u);
    const Kinds limited = placementOrder(held, 40);
    EXPECT_EQ(limited, Kinds(all.begin(), all.begin() + 40));
}

}  // namespace
