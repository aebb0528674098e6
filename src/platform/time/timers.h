#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace rt {

class Clock;

// One-shot and repeating timers on the runtime's clock. Due timers fire in order of due time,
// then of creation; a repeating timer that fell behind fires once per call, not in a burst.
class Timers {
public:
    using Id = uint64_t;
    explicit Timers(const Clock& clock) : clock_(clock) {}

    Id setTimeout(double delayMs, std::function<void()> fn);
    Id setInterval(double delayMs, std::function<void()> fn);
    void clear(Id id);
    bool active(Id id) const;
    // Fires everything due at the clock's now.
    void runDue();
    // The earliest due time, or a negative number when there is none.
    double nextDue() const;

private:
    struct Item {
        double due;
        double interval;  // 0 for one-shot
        std::function<void()> fn;
    };
    const Clock& clock_;
    std::map<Id, Item> items_;
    Id nextId_ = 1;
};

// A repeating timer object: delay, repeat count (0 forever), start, stop, reset, a tick and a
// completion callback. Destroying it stops it.
class Timer {
public:
    Timer(Timers& timers, double delayMs, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> onTimer;
    std::function<void()> onComplete;

    void start();
    void stop();
    void reset();
    bool running() const { return id_ != 0; }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    void setDelay(double ms);

private:
    void tick();
    Timers& timers_;
    double delay_;
    int repeat_;
    int count_ = 0;
    Timers::Id id_ = 0;
};

}  // namespace rt
