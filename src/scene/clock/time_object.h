#pragma once
#include <cstdint>

namespace zelko {

// An hour and a minute of the game day.
class TimeObject {
public:
    TimeObject(int32_t hour, int32_t minute) : hour_(hour), minute_(minute) {}
    int32_t getHour() const { return hour_; }
    int32_t getMinute() const { return minute_; }

private:
    int32_t hour_;
    int32_t minute_;
};

}  // namespace zelko
