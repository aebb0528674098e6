#pragma once
#include <functional>

#include "platform/time/tweens.h"

namespace rt {
class DisplayObject;
}

namespace zelko {

// The opening and closing fades of a dialog: its alpha from 0 to 1, or from 1 to 0, over
// 0.3 s unless given another length. Either is refused while one of them plays.
class DialogFade {
public:
    static constexpr double kFadeMs = 300;

    explicit DialogFade(rt::DisplayObject& target, double ms = kFadeMs) : target_(target), ms_(ms) {}
    ~DialogFade() { stop(); }
    DialogFade(const DialogFade&) = delete;
    DialogFade& operator=(const DialogFade&) = delete;

    // False when refused; `done` runs at the fade's end.
    bool fadeIn(std::function<void()> done);
    bool fadeOut(std::function<void()> done);
    bool playing() const;
    // Ends a fade under way without its end.
    void stop();

private:
    bool fade(double from, double to, std::function<void()> done);

    rt::DisplayObject& target_;
    double ms_;
    rt::Tweens::Id id_ = 0;
};

}  // namespace zelko
