/*
 * Turns clock time into eased progress on each update() and passes the resulting values to the
 * track setters. A joined tween waits on another's id and gets its start time once that id is gone
 * from the list. Callbacks may change the list, so update() walks a copy of the ids and looks each
 * one up afresh.
 */
#include "platform/time/tweens.h"

#include <algorithm>

#include "platform/base/handler_errors.h"
#include "platform/time/clock.h"

namespace rt {

Tweens::Id Tweens::start(TweenSpec spec) {
    Id id = nextId_++;
    items_.push_back(Item{id, std::move(spec), clock_.nowMs()});
    items_.back().startAt += items_.back().spec.delayMs;
    return id;
}

Tweens::Id Tweens::join(Id after, TweenSpec spec) {
    Id id = start(std::move(spec));
    if (isPlaying(after)) items_.back().after = after;
    return id;
}

void Tweens::kill(Id id) {
    std::erase_if(items_, [&](const Item& it) { return it.id == id; });
}

void Tweens::killOf(const void* owner) {
    std::erase_if(items_, [&](const Item& it) {
        auto o = it.spec.owner.lock();
        // An unset owner also locks to null; the flag keeps such tweens from matching a null
        // argument.
        return it.spec.owned && o.get() == owner;
    });
}

bool Tweens::isPlaying(Id id) const {
    return std::any_of(items_.begin(), items_.end(), [&](const Item& it) { return it.id == id; });
}

void Tweens::begin(Item& it) {
    it.started = true;
    for (auto& tr : it.spec.tracks) {
        if (!tr.hasFrom) {
            // Read at the first step, after any delay or wait, so the tween starts from the value
            // of that moment.
            tr.from = tr.get ? tr.get() : 0;
            tr.hasFrom = true;
        }
    }
}

void Tweens::update() {
    const double now = clock_.nowMs();
    std::vector<Id> order;
    for (const auto& it : items_) order.push_back(it.id);
    for (Id id : order) {
        auto found = std::find_if(items_.begin(), items_.end(), [&](const Item& it) { return it.id == id; });
        if (found == items_.end()) continue;
        if (found->after) {
            if (isPlaying(found->after)) continue;
            // Only absence is tested, so killing the awaited tween releases this one too.
            found->after = 0;
            found->startAt = now + found->spec.delayMs;
        }
        if (found->spec.owned && found->spec.owner.expired()) {
            items_.erase(found);
            continue;
        }
        if (now < found->startAt) continue;
        if (!found->started) begin(*found);
        double d = found->spec.durationMs;
        // A duration of zero or less completes at once and is never divided by.
        double t = d <= 0 ? 1.0 : std::min(1.0, (now - found->startAt) / d);
        double e = found->spec.ease ? found->spec.ease(t) : t;
        if (t >= 1) e = 1;
        // Copied, since a setter may start or kill tweens and so move or free the item.
        auto tracks = found->spec.tracks;
        bool done = t >= 1;
        std::function<void()> onComplete;
        if (done) {
            onComplete = std::move(found->spec.onComplete);
            items_.erase(found);
        }
        atBoundary(
            [&] {
                for (auto& tr : tracks) tr.set(tr.from + (tr.to - tr.from) * e);
                if (onComplete) onComplete();
            },
            "a tween");
    }
}

}  // namespace rt
