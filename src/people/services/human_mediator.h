#pragma once
#include <cstdint>

#include "people/observer/human_observer.h"
#include "people/services/cell_point.h"
#include "platform/display/container.h"
#include "scene/clock/quick_mode_observer.h"
#include "scene/popup/pause_observer.h"

namespace zelko {

class GameScene;
class HumanContainer;

// The people manager: steps the characters, builds the route cache and answers the tray cells.
// A child of the field that shows nothing and takes no touches; an observer of the clock and
// of the walk grid (`updateMAP` rebuilds its path map), of quick mode and of the pause.
class HumanMediator : public rt::Container, public HumanObserver, public QuickModeObserver, public PauseObserver {
public:
    virtual void setHumanContainer(HumanContainer& container) = 0;
    // The clock's FRAME listener.
    virtual void my_loop() = 0;
    // Tray pick-up (code 3) and return (code 4) cells; (0, 0) when the grid holds none.
    virtual CellPoint getUketoriPt() const = 0;
    virtual CellPoint getHenkyakuPt() const = 0;
    // Every day start: shows every character and the chicken.
    virtual void _start() = 0;
    // Every night start: deletes every character (the chicken stays).
    virtual void dayEnd() = 0;
    // 17:00: every character and the chicken stop.
    virtual void toFreeze() = 0;
    virtual void toInvisible() = 0;
    virtual void toBoudou() = 0;
    virtual void toBoudouEnd() = 0;
    // Reads the day's work and food numbers from the scene.
    virtual void orderUpdate(GameScene& scene) = 0;
};

}  // namespace zelko
