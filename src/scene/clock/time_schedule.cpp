/*
 * Keeps the three fixed daily schedules in one shared instance and picks one by group number.
 */
#include "scene/clock/time_schedule.h"

#include <string>

#include "platform/base/game_error.h"

namespace zelko {

//                      eat          work          free          bath          go home
TimeSchedule::TimeSchedule(Token)
    : schedules_{ScheduleData({12, 0}, {8, 0}, {10, 30}, {15, 0}, {16, 30}, true),
                 ScheduleData({8, 0}, {10, 30}, {15, 0}, {12, 0}, {16, 30}, true),
                 ScheduleData({10, 30}, {15, 0}, {12, 0}, {8, 0}, {16, 30}, true)} {}

TimeSchedule& TimeSchedule::getInstance() {
    static TimeSchedule instance{Token{}};
    return instance;
}

const ScheduleData& TimeSchedule::getSchedule(int32_t groupNo) const {
    // A group of -1 would give the index -1, which turns into a huge number as `size_t`, so
    // negatives are stopped first.
    if (groupNo < 0) throw rt::GameError("getSchedule: group number " + std::to_string(groupNo) + " is below 0");
    // This is the remainder: group 5 gives 5 - 3 * 1 = 2.
    return schedules_[static_cast<size_t>(groupNo - SCHEDULE_SPLIT_NUM * (groupNo / SCHEDULE_SPLIT_NUM))];
}

}  // namespace zelko
