/*
 * Checks how GuardTable pairs guards with group numbers, from 1 up to the count passed to provide.
 * Cases ask for groups in a set order, then look the pairing up from the group's side with
 * guardOf. A result of 0 from provide means that no group was left for the guard.
 */
#include "people/groups/guard_table.h"

#include <gtest/gtest.h>

#include "support/fakes/people/fake_humans.h"

namespace zelko::testing {
namespace {

TEST(GuardTable, GuardsTakeTheLowestFreeGroupsInTheOrderTheyAsk) {
    CallLog log;
    FakePolice newest(log, "police4"), older(log, "police3"), oldest(log, "police2"), spare(log, "police1");
    GuardTable table;
    // Three groups, four guards: the last to ask leads nobody.
    EXPECT_EQ(table.provide(newest, 3), 1);
    EXPECT_EQ(table.provide(older, 3), 2);
    EXPECT_EQ(table.provide(oldest, 3), 3);
    EXPECT_EQ(table.provide(spare, 3), 0);
    EXPECT_EQ(table.guardOf(1), &newest);
    EXPECT_EQ(table.guardOf(3), &oldest);
    // Numbers below and above the three given out have no guard.
    EXPECT_EQ(table.guardOf(0), nullptr);
    EXPECT_EQ(table.guardOf(4), nullptr);
}

TEST(GuardTable, AGroupLeftByItsGuardGoesToTheNextOneAndANewDayEmptiesAll) {
    CallLog log;
    FakePolice a(log, "police2"), b(log, "police1"), c(log, "police3");
    GuardTable table;
    table.provide(a, 2);
    table.provide(b, 2);
    EXPECT_TRUE(table.drop(a));
    EXPECT_FALSE(table.drop(a));
    EXPECT_EQ(table.guardOf(1), nullptr);
    // Guard b still holds group 2, so the freed group 1 is the lowest one open.
    EXPECT_EQ(table.provide(c, 2), 1);
    table.clear();
    EXPECT_EQ(table.guardOf(2), nullptr);
    EXPECT_EQ(table.provide(b, 2), 1);
}

TEST(GuardTable, NoGroupsNoGuard) {
    CallLog log;
    FakePolice a(log, "police1");
    GuardTable table;
    EXPECT_EQ(table.provide(a, 0), 0);
}

}  // namespace
}  // namespace zelko::testing
