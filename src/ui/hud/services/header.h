#pragma once
#include <cstdint>
#include <string_view>

#include "data/records/masta_object_data.h"
#include "data/state/save_observer.h"
#include "platform/display/clip.h"
#include "scene/clock/time_mirror.h"

namespace zelko {

// The top bar: level and experience, capacity, day, stress, clock face and the riot meter.
// A game-state observer and a clock mirror.
class Header : public rt::Clip, public SaveObserver, public TimeMirror {
public:
    // Registers with the game state, the scene's day/night and quick-mode lists; subscribes
    // its buttons.
    virtual void _init() = 0;
    // Refreshes capacity, day, stress base, the overflow warning and the riot percentage.
    void updateSAVE() override = 0;
    // Re-reads the day count and the stress base.
    virtual void _reload() = 0;
    // Shows the clock's time on its face.
    void mirroring(TimeKeeper& keeper) override = 0;
    // Animates the level gauge over 1 s; a full gauge calls `call_Levelup` of the scene.
    virtual void addExp(int32_t amount) = 0;
    // Shows the over-capacity caution while capacity in use exceeds the capacity and no riot runs.
    virtual void overCheck() = 0;
    // Shows the day's riot chance.
    virtual void setBoudouPer() = 0;
    virtual void call_statusManager(const MastaObjectData& value) = 0;
    virtual void statusManager_stop() = 0;
    // The death and escape banners.
    virtual void viewDoom() = 0;
    virtual void viewEscape() = 0;
    // The settings button's frame: "onFrame" while the settings dialog is in front, else "offFrame".
    virtual void setSettingBtnFrame(std::string_view label) = 0;
    virtual void _remove() = 0;
};

}  // namespace zelko
