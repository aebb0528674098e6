/*
 * Binds each intake clip to hide itself at its last scripted frame, with no follow-up call.
 */
#include "scene/clips/intake_clips.h"

#include "scene/clips/clip_scripts.h"

namespace zelko {

void bindIntakePopup(rt::Clip& popup) { stopAndHideAt(popup, 11); }

void bindIntakeEffect(rt::Clip& effect) { stopAndHideAt(effect, 14); }

}  // namespace zelko
