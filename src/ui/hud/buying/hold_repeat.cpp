/*
 * Two timestamps carry the timing: down_t tells a tap from a hold, and loop_t is the start of the
 * current wait.
 */
#include "ui/hud/buying/hold_repeat.h"

namespace zelko {

void HoldRepeat::press(Button button, int64_t now) {
    held_ = button;
    down_t = loop_t = now;
}

std::optional<HoldRepeat::Button> HoldRepeat::release(Button button, int64_t now) {
    if (held_ != button) return std::nullopt;
    held_.reset();
    if (now - down_t < tap_duration) return button;
    return std::nullopt;
}

void HoldRepeat::leave(Button button) {
    if (held_ == button) held_.reset();
}

std::optional<HoldRepeat::Step> HoldRepeat::frame(int64_t now) {
    if (!held_ || now - loop_t <= tap_duration) return std::nullopt;
    const bool first = loop_t == down_t;
    // Back-dated by 250 ms so the same 300 ms test serves repeats: acting at 1301 sets 1051, and
    // the next repeat needs a time past 1351.
    loop_t = now - (tap_duration - kRepeatMs);
    return Step{*held_, first};
}

}  // namespace zelko
