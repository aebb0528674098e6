/*
 * Keeps pending callbacks in a map by id and fires the due ones when runDue() is called; nothing
 * fires by itself. Timer adds a tick count on top: start() registers an interval that calls
 * tick(), and a nonzero id_ means it is registered.
 */
#include "platform/time/timers.h"

#include <algorithm>
#include <vector>

#include "platform/base/handler_errors.h"
#include "platform/time/clock.h"

namespace rt {

Timers::Id Timers::setTimeout(double delayMs, std::function<void()> fn) {
    Id id = nextId_++;
    items_[id] = Item{clock_.nowMs() + std::max(0.0, delayMs), 0, std::move(fn)};
    return id;
}

Timers::Id Timers::setInterval(double delayMs, std::function<void()> fn) {
    Id id = nextId_++;
    // At least 1 ms, because runDue() takes an interval of 0 as one-shot.
    double d = std::max(1.0, delayMs);
    items_[id] = Item{clock_.nowMs() + d, d, std::move(fn)};
    return id;
}

void Timers::clear(Id id) { items_.erase(id); }

bool Timers::active(Id id) const { return items_.count(id) != 0; }

double Timers::nextDue() const {
    double best = -1;
    for (const auto& [id, it] : items_) {
        if (best < 0 || it.due < best) best = it.due;
    }
    return best;
}

void Timers::runDue() {
    const double now = clock_.nowMs();
    // Ids are collected first because callbacks may add or clear items; a timer added by a
    // callback waits for the next call.
    std::vector<std::pair<double, Id>> due;
    for (const auto& [id, it] : items_) {
        if (it.due <= now) due.emplace_back(it.due, id);
    }
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto found = items_.find(id);
        if (found == items_.end()) continue;  // cleared by an earlier callback
        // Copied, so the function outlives its item if that is erased.
        auto fn = found->second.fn;
        if (found->second.interval > 0) {
            Item& it = found->second;
            it.due += it.interval;
            // Due at 100, interval 10, now 135: 110 has passed too, so the next is 145.
            if (it.due <= now) it.due = now + it.interval;
        } else {
            items_.erase(found);
        }
        atBoundary(fn, "a timer");
    }
}

Timer::Timer(Timers& timers, double delayMs, int repeatCount) : timers_(timers), delay_(delayMs), repeat_(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (id_) return;
    id_ = timers_.setInterval(delay_, [this] { tick(); });
}

void Timer::stop() {
    if (!id_) return;
    timers_.clear(id_);
    id_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(double ms) {
    delay_ = ms;
    if (id_) {
        // The wait begins again in full; count_ is kept.
        stop();
        start();
    }
}

void Timer::tick() {
    ++count_;
    bool last = repeat_ > 0 && count_ >= repeat_;
    // Stopped first, so running() is already false in the callbacks.
    if (last) stop();
    // Either callback may destroy this timer: take copies first.
    auto tickFn = onTimer;
    auto doneFn = last ? onComplete : nullptr;
    if (tickFn) tickFn();
    if (doneFn) doneFn();
}

}  // namespace rt
