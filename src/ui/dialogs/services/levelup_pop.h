#pragma once
#include "data/state/save_observer.h"
#include "scene/popup/i_thread_object.h"

namespace zelko {

class GameScene;
class Main;

// The level-up dialog: a game-state observer from its set-up until the scene tears it down;
// its `updateSAVE` does nothing.
class Levelup_pop : public IThreadObject, public SaveObserver {
public:
    virtual void _init(Main& main, GameScene& scene) = 0;
    void updateSAVE() override {}
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::Levelup; }
};

}  // namespace zelko
