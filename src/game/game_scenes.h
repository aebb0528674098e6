#pragma once
#include "app/main/main.h"

namespace zelko {

// The entry object's scenes of the real game: the game screen of the real parts behind the
// loading gate, and the title's opening pages.
Main::Scenes gameScenes();

}  // namespace zelko
