#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "scene/clock/day_night_observer.h"

namespace zelko {

class MainSound;
class Menu_pop;
class SAVEDATA;
class ThreadCapture;
class Tutorial_pop;

// What the bottom bar asks of the game scene: the game state, the sounds, the popup holder
// and the day/night list, the build menu and the tutorial overlay, the scene's state, the
// day's wages, the notice ticker, the pause and the menus and help its buttons open.
class FooterHost {
public:
    virtual SAVEDATA& saveData() = 0;
    virtual MainSound& sounds() = 0;
    // The holder of the popup in front; the bar is one of its observers.
    virtual ThreadCapture& popupHolder() = 0;
    virtual void addDayNightObserver(DayNightObserver& observer) = 0;
    virtual void removeDayNightObserver(DayNightObserver& observer) = 0;
    // The build and shop menu, in front or not; null while the scene has none.
    virtual const Menu_pop* menu_pop() const = 0;
    // The menu's backdrop is neither on its first nor on its last frame (opening or closing).
    virtual bool menuBackdropMoving() const = 0;
    virtual Tutorial_pop* tutorial_pop() = 0;

    virtual bool isNight() const = 0;
    virtual bool isBusy() const = 0;
    virtual bool isPause() const = 0;
    virtual bool isPlayingChapters() const = 0;
    // The guards' daily wages.
    virtual double getKyuryo() const = 0;

    // A notice of `frame` ticker frames, then its start.
    virtual void setNotice(const std::string& naiyou, int32_t frame) = 0;
    virtual void call_notice() = 0;
    virtual void pauseON() = 0;
    virtual void pauseOFF() = 0;

    // The build and shop menu in a mode; each closes the menu when it is in front in that mode.
    virtual void call_shujinMenu() = 0;
    virtual void call_kanshuMenu() = 0;
    virtual void call_extendMenu() = 0;
    virtual void call_skillMenu() = 0;
    // "Boost", "Medical" or "Stress".
    virtual void call_help(std::string_view key) = 0;

protected:
    ~FooterHost() = default;
};

}  // namespace zelko
