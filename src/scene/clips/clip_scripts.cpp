/*
 * Show and hide helpers for clips; the hiding one can also be attached as a frame script.
 */
#include "scene/clips/clip_scripts.h"

namespace zelko {

void stopAndHideAt(rt::Clip& clip, int frame, std::function<void()> then) {
    rt::Clip* c = &clip;  // the script lives in the clip itself
    clip.addFrameScript(frame, [c, then = std::move(then)] {
        // The clip is already stopped and hidden when `then` runs, so `then` may start it again.
        stopAndHide(*c);
        if (then) then();
    });
}

void startFromFirstFrame(rt::Clip& clip) {
    clip.visible = true;
    clip.gotoAndPlay(1);
}

void stopAndHide(rt::Clip& clip) {
    clip.stop();
    clip.visible = false;
}

}  // namespace zelko
