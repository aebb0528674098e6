#pragma once
#include <functional>

#include "platform/display/clip.h"

namespace zelko {

// Stops and hides a clip from the script of `frame`, then runs `then` (if any).
void stopAndHideAt(rt::Clip& clip, int frame, std::function<void()> then = {});
// Makes a clip visible and plays it from frame 1.
void startFromFirstFrame(rt::Clip& clip);
// Stops and hides a clip.
void stopAndHide(rt::Clip& clip);

}  // namespace zelko
