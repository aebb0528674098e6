#pragma once
#include "platform/display/clip.h"

namespace zelko {

// The two short clips of the prisoner intake, wherever the screen places them.
inline constexpr const char* kIntakePopupLinkage = "PrisonerAddedPop";
inline constexpr const char* kIntakeEffectLinkage = "PrisonerIncreaseEffect";

// The popup hides and stops itself on its frame 11, the effect on its frame 14.
void bindIntakePopup(rt::Clip& popup);
void bindIntakeEffect(rt::Clip& effect);

}  // namespace zelko
