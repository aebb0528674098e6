/*
 * Puts fake prisoners through GroupRegister and checks the group numbers it gives out, keeps and
 * reuses. A Register value owns the fakes, their log and the register under test, so state is not
 * carried from one case to the next. Cases join prisoners one by one or shape the groups with
 * fill, then read the result from join, groupOf or groupCount.
 */
#include "people/groups/group_register.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/fakes/people/fake_humans.h"

namespace zelko::testing {
namespace {

struct Register {
    CallLog log;
    GroupRegister groups;
    // The register is handed references, so the fakes live on the heap and keep their addresses
    // when this vector grows.
    std::vector<std::unique_ptr<FakePrisoner>> prisoners;

    FakePrisoner& add() {
        prisoners.push_back(std::make_unique<FakePrisoner>(log, "prison" + std::to_string(prisoners.size() + 1)));
        return *prisoners.back();
    }
    int32_t join() { return groups.join(add()); }
    // Fills groups 1, 2, ... with the given member counts (each full group before the next).
    void fill(const std::vector<int>& sizes) {
        // Leaving waits until all groups are full, for the next to join would otherwise take the
        // freed place. With sizes {5, 4} ten prisoners join and only the tenth leaves, so group 2
        // has room for one.
        std::vector<FakePrisoner*> extra;
        for (int n : sizes) {
            for (int i = 0; i < GroupRegister::GROUP_SIZE; ++i) {
                FakePrisoner& p = add();
                groups.join(p);
                if (i >= n) extra.push_back(&p);
            }
        }
        for (FakePrisoner* p : extra) groups.leave(*p);
    }
};

TEST(GroupRegister, TwelvePrisonersOnAFreshDayFormGroupsOfFive) {
    Register r;
    std::vector<int32_t> got;
    for (int i = 0; i < 12; ++i) got.push_back(r.join());
    EXPECT_EQ(got, (std::vector<int32_t>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}));
    EXPECT_EQ(r.groups.groupCount(), 3);
}

TEST(GroupRegister, ANewcomerJoinsTheHighestGroupWithRoom) {
    struct Case {
        std::vector<int> sizes;
        int32_t joins;
    };
    const Case cases[] = {
        {{3, 5, 5}, 1},
        {{5, 4}, 2},
        {{5, 5}, 3},
        {{2, 4, 5}, 2},
        // Group 2 has no members: it is not a group with room, and it is not the highest.
        {{5, 0, 5}, 4},
    };
    for (const Case& c : cases) {
        Register r;
        r.fill(c.sizes);
        EXPECT_EQ(r.join(), c.joins) << ::testing::PrintToString(c.sizes);
    }
}

TEST(GroupRegister, APrisonerKeepsItsGroupAndLeavingDropsIt) {
    Register r;
    FakePrisoner& first = r.add();
    EXPECT_EQ(r.groups.groupOf(first), 0);
    EXPECT_EQ(r.groups.groupCount(), 0);
    EXPECT_EQ(r.groups.join(first), 1);
    // Four of these fill group 1 and the fifth opens group 2, so joining again must return the old
    // number although another group has room.
    for (int i = 0; i < 5; ++i) r.join();
    EXPECT_EQ(r.groups.join(first), 1);
    r.groups.leave(first);
    EXPECT_EQ(r.groups.groupOf(first), 0);
    EXPECT_EQ(r.groups.groupCount(), 2);
}

TEST(GroupRegister, AnEmptiedNumberOpensAgainOnlyOnceNoHigherIsInUse) {
    Register r;
    std::vector<FakePrisoner*> all;
    for (int i = 0; i < 10; ++i) {
        all.push_back(&r.add());
        r.groups.join(*all.back());
    }
    for (int i = 0; i < 5; ++i) r.groups.leave(*all[static_cast<size_t>(i)]);
    // The count is the highest number in use: group 1 is empty here, yet the answer is 2.
    EXPECT_EQ(r.groups.groupCount(), 2);
    EXPECT_EQ(r.join(), 3);
    for (FakePrisoner* p : all) r.groups.leave(*p);
    // The eleventh prisoner, who was given group 3, is not in the list above and has to leave too
    // before numbering restarts at 1.
    r.groups.leave(*r.prisoners.back());
    EXPECT_EQ(r.groups.groupCount(), 0);
    EXPECT_EQ(r.join(), 1);
}

}  // namespace
}  // namespace zelko::testing
