#pragma once
#include <cstdint>

#include "scene/popup/i_thread_object.h"

namespace zelko {

class GameScene;
class Main;
class SlotHolder;

// The building-complete dialog. With no slot or an empty one, `run` shows nothing and
// finalizes at once (hand-back, then `notify_extendedClose` of the scene).
class Extended_pop : public IThreadObject {
public:
    virtual void _init(Main& main, GameScene& scene) = 0;
    // The slot holder to report on; its class is read when `run` comes, since a demolished or
    // smashed slot's object is replaced meanwhile.
    virtual void setMyTarget(const SlotHolder* slot) = 0;
    // The prison's capacity, income bonus and stress base before and after a build, shown by
    // the next `run`.
    virtual void setEffectiveStatus(int32_t beforeCap, double beforeBoost, int32_t beforeStress, int32_t afterCap,
                                    double afterBoost, int32_t afterStress) = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::BuildingComplete; }
};

}  // namespace zelko
