#pragma once
#include <array>
#include <cstdint>

#include "scene/clock/schedule_data.h"

namespace zelko {

// The three built-in daily schedules, which rotate the activities so that at every step each
// activity is used by at most one schedule. Group n follows schedule n mod 3.
class TimeSchedule {
    class Token {
        friend class TimeSchedule;
        Token() = default;
    };

public:
    static constexpr int32_t SCHEDULE_SPLIT_NUM = 3;

    explicit TimeSchedule(Token);
    static TimeSchedule& getInstance();

    // The schedule of an escort group (0 for none); a negative group is refused with an error.
    const ScheduleData& getSchedule(int32_t groupNo) const;

private:
    std::array<ScheduleData, SCHEDULE_SPLIT_NUM> schedules_;
};

}  // namespace zelko
