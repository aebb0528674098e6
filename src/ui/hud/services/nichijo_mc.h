#pragma once
#include "platform/display/clip.h"
#include "scene/popup/notice_ticker.h"

namespace zelko {

class Main;

// The notice ticker of the game screen.
class NichijoMC : public rt::Clip, public NoticeTicker {
public:
    // Hides and stops it.
    virtual void _init(Main& main) = 0;
    virtual void _remove() = 0;
};

}  // namespace zelko
