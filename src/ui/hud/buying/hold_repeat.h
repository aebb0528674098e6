#pragma once
#include <cstdint>
#include <optional>

#include "ui/hud/menu/menu_actions.h"

namespace zelko {

// The timing of the detail box's hold-to-repeat buttons, in milliseconds of the
// runtime's clock. A press shorter than `tap_duration` acts once when released
// over its button. A button held acts on the first frame past `tap_duration`,
// with sound, then silently on the first frame past each further `kRepeatMs`. A
// release after the tap limit, a slide off the button or the end of the hold
// acts no more.
class HoldRepeat {
public:
    using Button = MenuActions::Button;
    static constexpr int64_t tap_duration = 300;
    static constexpr int64_t kRepeatMs = 50;

    struct Step {
        Button button;
        bool sound;
    };

    void press(Button button, int64_t now);
    // The button to act on once: a tap released over the button that was pressed.
    std::optional<Button> release(Button button, int64_t now);
    void leave(Button button);
    // The frame's repeat, if one is due.
    std::optional<Step> frame(int64_t now);
    void end() { held_.reset(); }
    std::optional<Button> held() const { return held_; }

private:
    std::optional<Button> held_;
    int64_t down_t = 0;
    int64_t loop_t = 0;
};

}  // namespace zelko
