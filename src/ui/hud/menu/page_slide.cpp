/*
 * Plays a page change as two tweens in a row: the tiles slide out while fading, the between
 * callback runs once they are invisible, and they slide back in from the opposite side.
 */
#include "ui/hud/menu/page_slide.h"

#include "platform/display/display_object.h"
#include "platform/runtime/runtime.h"

namespace zelko {

bool PageSlide::start(std::vector<Tile> tiles, Direction direction, std::function<void()> between, std::function<void()> done) {
    if (playing()) return false;
    tiles_ = std::move(tiles);
    // For Left the tiles go from home.x to home.x + distance, then jump to home.x - distance and
    // return; otherwise the signs swap.
    const double out = direction == Direction::Left ? distance : -distance;
    rt::TweenSpec first = move(0, out, 1, 0);
    first.onComplete = [this, out, between = std::move(between), done = std::move(done)]() mutable {
        between();
        rt::TweenSpec second = move(-out, 0, 0, 1);
        second.onComplete = [this, done = std::move(done)] {
            // Cleared first, so that done() finds no slide playing and may start the next one.
            id_ = 0;
            done();
        };
        // Replaces the first tween's id, so playing() and stop() now follow the second half.
        id_ = rt::Runtime::current().tweens().start(std::move(second));
    };
    id_ = rt::Runtime::current().tweens().start(std::move(first));
    return true;
}

bool PageSlide::playing() const { return id_ != 0 && rt::Runtime::current().tweens().isPlaying(id_); }

// Puts no tile back home or to full alpha; that is left to the caller.
void PageSlide::stop() {
    if (id_ != 0) rt::Runtime::current().tweens().kill(id_);
    id_ = 0;
}

rt::TweenSpec PageSlide::move(double fromOffset, double toOffset, double fromAlpha, double toAlpha) const {
    rt::TweenSpec spec;
    spec.durationMs = tween_time;
    // The tiles' clips outlive the slide only with their menu: the slide dies with them.
    if (!tiles_.empty()) {
        spec.owner = tiles_.front().tile->weak_from_this();
        spec.owned = true;
    }
    for (const Tile& t : tiles_) {
        rt::DisplayObject* d = t.tile;
        spec.tracks.push_back({[d] { return d->x; }, [d](double v) { d->x = v; }, t.home.x + toOffset, true, t.home.x + fromOffset});
        spec.tracks.push_back({[d] { return d->alpha; }, [d](double v) { d->alpha = v; }, toAlpha, true, fromAlpha});
    }
    return spec;
}

}  // namespace zelko
