#pragma once
#include <cstdint>

namespace rt {

// The one source of time. Monotonic time may carry a fraction so that frames at 24 per
// second fall on exact virtual instants; monotonicMs() is its whole part.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
    virtual int64_t unixMs() const = 0;
    int64_t monotonicMs() const;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double nowMs() const override;
    int64_t unixMs() const override;

private:
    int64_t startNs_;
};

// Time that moves only when told to: tests and the headless runtime.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(int64_t unixStartMs = 1767225600000)  // 2026-01-01 00:00 UTC
        : unixStart_(unixStartMs) {}
    double nowMs() const override { return now_; }
    int64_t unixMs() const override;
    void advanceTo(double ms) {
        if (ms > now_) now_ = ms;
    }
    void advance(double ms) { now_ += ms; }
    // Moves the wall clock alone (a device whose date was changed, or time spent away).
    void shiftUnix(int64_t ms) { unixStart_ += ms; }

private:
    double now_ = 0;
    int64_t unixStart_;
};

}  // namespace rt
