/*
 * Animates the target's alpha through the runtime's tweens, with the stored id telling whether a
 * fade is under way; zero means none.
 */
#include "ui/dialogs/info/dialog_fade.h"

#include "platform/display/display_object.h"
#include "platform/runtime/runtime.h"

namespace zelko {

bool DialogFade::fadeIn(std::function<void()> done) { return fade(0, 1, std::move(done)); }
bool DialogFade::fadeOut(std::function<void()> done) { return fade(1, 0, std::move(done)); }

bool DialogFade::playing() const { return id_ != 0 && rt::Runtime::current().tweens().isPlaying(id_); }

void DialogFade::stop() {
    if (id_ != 0) rt::Runtime::current().tweens().kill(id_);
    id_ = 0;
}

bool DialogFade::fade(double from, double to, std::function<void()> done) {
    if (playing()) return false;
    rt::DisplayObject& t = target_;
    t.alpha = from;
    rt::TweenSpec spec;
    spec.durationMs = ms_;
    spec.tracks.push_back({[&t] { return t.alpha; }, [&t](double a) { t.alpha = a; }, to, true, from});
    spec.onComplete = [this, done = std::move(done)] {
        // Cleared before done runs, so that done can start another fade at once.
        id_ = 0;
        if (done) done();
    };
    // Names the target as owner by weak reference, since the track lambdas hold it only by plain
    // reference.
    spec.owner = t.weak_from_this();
    spec.owned = true;
    id_ = rt::Runtime::current().tweens().start(std::move(spec));
    return true;
}

}  // namespace zelko
