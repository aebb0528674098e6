#pragma once
#include "scene/popup/i_thread_object.h"

namespace zelko {

class FieldObject;
class GameScene;
class Main;

// The building-complete dialog. With no slot or an empty one, `run` shows nothing and
// finalizes at once (hand-back, then `notify_extendedClose` of the scene).
class Extended_pop : public IThreadObject {
public:
    virtual void _init(Main& main, GameScene& scene) = 0;
    virtual void setMyTarget(FieldObject* slot) = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::BuildingComplete; }
};

}  // namespace zelko
