/*
 * Checks which times each group gets from the schedule table, and that the table hands out
 * references to shared schedules. A group picks its schedule by its remainder of three, so groups
 * 3 and 4 get those of 0 and 1, while a negative group throws. The second test compares each
 * schedule with the other two.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/game_error.h"
#include "scene/clock/time_schedule.h"

namespace {

using zelko::ScheduleData;
using zelko::TimeObject;
using zelko::TimeSchedule;

// Nothing is padded here, so noon reads "12:0".
std::string at(const TimeObject& t) { return std::to_string(t.getHour()) + ":" + std::to_string(t.getMinute()); }

TEST(TimeSchedule, ThreeSchedulesByGroup) {
    auto& table = TimeSchedule::getInstance();
    EXPECT_EQ(&table, &TimeSchedule::getInstance());
    struct Row {
        int group;
        const char *eat, *work, *free, *bath;
    };
    // The same four times are dealt out differently: at 12:00 group 0 eats, group 1 bathes and
    // group 2 is free.
    for (Row r : {Row{0, "12:0", "8:0", "10:30", "15:0"}, Row{1, "8:0", "10:30", "15:0", "12:0"},
                  Row{2, "10:30", "15:0", "12:0", "8:0"}, Row{3, "12:0", "8:0", "10:30", "15:0"},
                  Row{4, "8:0", "10:30", "15:0", "12:0"}}) {
        SCOPED_TRACE(r.group);
        const ScheduleData& s = table.getSchedule(r.group);
        EXPECT_EQ(at(s.getEatTime()), r.eat);
        EXPECT_EQ(at(s.getWorkTime()), r.work);
        EXPECT_EQ(at(s.getFreeTime()), r.free);
        EXPECT_EQ(at(s.getBathTime()), r.bath);
        EXPECT_EQ(at(s.getGoHomeTime()), "16:30");
        EXPECT_TRUE(s.isElectro());
    }
    EXPECT_EQ(&table.getSchedule(0), &table.getSchedule(3));
    EXPECT_EQ(&table.getSchedule(1), &table.getSchedule(1));
    EXPECT_THROW(table.getSchedule(-1), rt::GameError);
}

TEST(TimeSchedule, EveryTimeOnTheHalfHourGridAndOneScheduleAnActivity) {
    auto& table = TimeSchedule::getInstance();
    for (int g = 0; g < 3; ++g) {
        const auto& s = table.getSchedule(g);
        for (const TimeObject* t : {&s.getEatTime(), &s.getWorkTime(), &s.getFreeTime(), &s.getBathTime()}) {
            EXPECT_EQ(t->getMinute() % 30, 0);
            for (int o = 0; o < 3; ++o) {
                if (o == g) continue;
                // The activity is recognised by address, so the getters must return references to
                // stored members. The last branch takes whatever is left as the bath; another
                // activity in the list would need its own branch.
                const auto& other = table.getSchedule(o);
                // The same activity never falls on the same time in two schedules.
                const TimeObject* same = t == &s.getEatTime()    ? &other.getEatTime()
                                         : t == &s.getWorkTime() ? &other.getWorkTime()
                                         : t == &s.getFreeTime() ? &other.getFreeTime()
                                                                 : &other.getBathTime();
                EXPECT_FALSE(same->getHour() == t->getHour() && same->getMinute() == t->getMinute());
            }
        }
    }
    // With just the five times given, isElectro() is false; the table's own schedules have it on.
    ScheduleData plain({8, 0}, {9, 0}, {10, 0}, {11, 0}, {16, 30});
    EXPECT_FALSE(plain.isElectro());
}

}  // namespace
