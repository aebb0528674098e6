#pragma once
#include "platform/display/clip.h"

namespace zelko {

// One-shot effects and prompts: shown and played from frame 1, or hidden and stopped.
inline void showPlayed(rt::Clip& clip) {
    clip.visible = true;
    clip.gotoAndPlay(1);
}

inline void hideStopped(rt::Clip& clip) {
    clip.visible = false;
    clip.stop();
}

}  // namespace zelko
