/*
 * Tests the riot roll and the crush limit against tables of expected results. Each roll runs with
 * a scripted random source installed in the runtime just before it, its values standing in the
 * order the roll draws them: the 1..100 number, the hour, the half hour. The number of draws taken
 * is checked as well as the plan.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/headless_runtime.h"
#include "scene/game/riot_roll.h"
#include "support/fakes/scripted_random.h"

namespace {

using zelko::testing::ScriptedRandom;

struct RiotRollCase {
    const char* name;
    int32_t chance, days, draw;  // draw: the 1..100 number
    bool planned;
};

TEST(RiotRoll, TheDrawDecidesFromTheThirdDayAndAboveAChanceOfTwo) {
    // Four refusals use draw 1, so chance 90 on day 2 can fail only because of the day, and chance
    // 2 on day 10 only because of the chance.
    const std::vector<RiotRollCase> cases = {
        {"day 1", 90, 1, 1, false},        {"day 2", 90, 2, 1, false},
        {"day 3, draw at the chance", 30, 3, 30, true},
        {"day 3, draw above", 30, 3, 31, false},
        {"chance 2", 2, 10, 1, false},     {"chance 1", 1, 10, 1, false},
        {"chance 3", 3, 10, 3, true},
    };
    rt::HeadlessRuntime runtime;
    for (const auto& c : cases) {
        int taken = 0;
        runtime.setRandom(std::make_unique<ScriptedRandom>(
            std::vector<double>{ScriptedRandom::forInt(c.draw, 1, 100), ScriptedRandom::forInt(10, 9, 10),
                                ScriptedRandom::forInt(1, 0, 1)},
            &taken));
        const zelko::RiotPlan plan = zelko::rollRiot(c.chance, c.days);
        EXPECT_EQ(plan.planned, c.planned) << c.name;
        // The 1..100 draw is taken on every day; the time only for a planned riot.
        EXPECT_EQ(taken, c.planned ? 3 : 1) << c.name;
        if (c.planned) {
            EXPECT_EQ(plan.hour, 10) << c.name;
            EXPECT_EQ(plan.minute, 30) << c.name;
        }
    }
}

TEST(RiotRoll, HourAndMinuteEachTakeTheirTwoValues) {
    rt::HeadlessRuntime runtime;
    for (int32_t hour : {9, 10})
        for (int32_t half : {0, 1}) {
            // The raw draw 0.0 gives the lowest number, 1, which is within the chance of 50 on day
            // 5, so a riot is planned.
            runtime.setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{
                0.0, ScriptedRandom::forInt(hour, 9, 10), ScriptedRandom::forInt(half, 0, 1)}));
            const zelko::RiotPlan plan = zelko::rollRiot(50, 5);
            EXPECT_EQ(plan.hour, hour);
            EXPECT_EQ(plan.minute, half * 30);
        }
}

}  // namespace

namespace {

TEST(RiotCrushLimit, OneRoomForEveryFiveUnlockedSlotsRoundedUp) {
    struct Case {
        int32_t slots, limit;
    };
    // 12 slots are 2.4 groups of five and give 3; 15 divides evenly and stays at 3.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{5, 1}, Case{12, 3}, Case{15, 3}, Case{16, 4}, Case{38, 8}})
        EXPECT_EQ(zelko::crushLimitFor(c.slots), c.limit) << c.slots;
}

}  // namespace
