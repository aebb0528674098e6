#pragma once
#include <cstdint>
#include <string_view>

#include "platform/value/value.h"
#include "scene/clock/day_night_observer.h"
#include "scene/clock/quick_mode_observer.h"

namespace zelko {

class MainSound;
class SAVEDATA;

// What the top bar asks of the game scene: the game state and the store's data, the sounds,
// the day/night and quick-mode lists, the day's plan and state, and the calls its taps make.
class HeaderHost {
public:
    virtual SAVEDATA& saveData() = 0;
    // The save store's data object (the tutorial's done flags).
    virtual const rt::Object& storeData() const = 0;
    virtual MainSound& sounds() = 0;

    virtual void addDayNightObserver(DayNightObserver& observer) = 0;
    virtual void removeDayNightObserver(DayNightObserver& observer) = 0;
    virtual void addQuickModeObserver(QuickModeObserver& observer) = 0;
    virtual void removeQuickModeObserver(QuickModeObserver& observer) = 0;

    // Today's food (0 none, 1..4) and work (0 none, 1 laundry, 2 sewing, 3 factory).
    virtual int32_t getFoodOrder() const = 0;
    virtual int32_t getWorkOrder() const = 0;
    virtual bool isPanic() const = 0;
    virtual bool isCapacityOverflow() const = 0;
    virtual bool isBusy() const = 0;
    virtual bool isPause() const = 0;
    virtual bool isPlayingChapters() const = 0;
    virtual bool tutorialVisible() const = 0;

    // "Boost", "Medical" or "Stress".
    virtual void call_help(std::string_view key) = 0;
    virtual void onClickSetting() = 0;
    virtual void call_jisha() = 0;
    virtual void toQuickMode() = 0;
    virtual void toDefaultSpeed() = 0;
    // The level-up dialog, now or queued.
    virtual void call_Levelup() = 0;

protected:
    ~HeaderHost() = default;
};

}  // namespace zelko
