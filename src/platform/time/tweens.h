#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/time/easing.h"

namespace rt {

class Clock;

// One animated value: from, to and a setter.
struct TweenTrack {
    std::function<double()> get;  // read at start when `from` is not given
    std::function<void(double)> set;
    double to = 0;
    bool hasFrom = false;
    double from = 0;
};

struct TweenSpec {
    double durationMs = 0;
    double delayMs = 0;
    Easing ease;  // linear when empty
    std::vector<TweenTrack> tracks;
    std::function<void()> onComplete;
    // The tween stops silently once the owner has expired (a node that was released).
    std::weak_ptr<const void> owner;
    bool owned = false;
};

// Tweens on the runtime's clock, stepped with timers (between frames). A tween joined after
// another starts when that one completes.
class Tweens {
public:
    using Id = uint64_t;
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    Id start(TweenSpec spec);
    // Starts `spec` when `after` completes (at once if `after` is no longer playing).
    Id join(Id after, TweenSpec spec);
    void kill(Id id);
    // Kills every tween whose owner is `owner`.
    void killOf(const void* owner);
    bool isPlaying(Id id) const;
    bool anyPlaying() const { return !items_.empty(); }
    void update();

private:
    struct Item {
        Id id;
        TweenSpec spec;
        double startAt;
        bool started = false;
        Id after = 0;  // waiting on this one
    };
    void begin(Item& it);
    const Clock& clock_;
    std::vector<Item> items_;
    Id nextId_ = 1;
};

}  // namespace rt
