#pragma once
#include <string>

#include "platform/events/event.h"

namespace zelko {

// A clock event; it carries only its type, listeners read the time from the clock.
class MyGameEvent : public rt::Event {
public:
    // Once per game minute.
    static constexpr const char* MINUTE = "min";
    // After MINUTE when the new minute is 0 or 30.
    static constexpr const char* HALF_HOUR = "half";
    // After every tick, also at night and while paused.
    static constexpr const char* FRAME = "frame";
    // Never sent.
    static constexpr const char* HOUR = "hour";

    explicit MyGameEvent(std::string type) : rt::Event(std::move(type), false) {}
};

}  // namespace zelko
