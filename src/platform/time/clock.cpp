/*
 * Turns the standard steady and system clocks into milliseconds, and gives the virtual clock a
 * wall time that follows its own monotonic time.
 */
#include "platform/time/clock.h"

#include <chrono>
#include <cmath>

namespace rt {

int64_t Clock::monotonicMs() const {
    return static_cast<int64_t>(std::floor(nowMs()));
}

namespace {
int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

// The origin is taken here, so nowMs() counts from construction and not from the steady clock's
// own epoch.
SystemClock::SystemClock() : startNs_(steadyNs()) {}

double SystemClock::nowMs() const {
    return static_cast<double>(steadyNs() - startNs_) / 1e6;
}

int64_t SystemClock::unixMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t VirtualClock::unixMs() const {
    return unixStart_ + static_cast<int64_t>(std::floor(now_));
}

}  // namespace rt
