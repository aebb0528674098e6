#pragma once
#include <cstdint>
#include <string>

#include "scene/popup/popup_kind.h"

namespace rt {
class TouchEvent;
}  // namespace rt

namespace zelko {

class DayNightObserver;
class Human;
class UniqueID;
class OrderObserver;
class PauseObserver;
class QuickModeObserver;

// What the field container asks of the game scene. The scene's lists keep the field and the
// people manager; the calls with bodies are the scene's answers to the characters, the rank-up
// clips, the taps, the coins and the trays, and by default do nothing, refuse or answer none.
class FieldSceneHost {
public:
    virtual ~FieldSceneHost() = default;

    virtual void addDayNightObserver(DayNightObserver& observer) = 0;
    virtual void removeDayNightObserver(DayNightObserver& observer) = 0;
    virtual void addOrderObserver(OrderObserver& observer) = 0;
    virtual void addQuickModeObserver(QuickModeObserver& observer) = 0;
    virtual void addPauseObserver(PauseObserver& observer) = 0;
    // The people manager's route cache is built: the scene may start.
    virtual void completeConstruct() = 0;
    virtual void cacheEnd() = 0;

    // A rank-up clip has ended: the held missions are checked.
    virtual void checkMission() {}
    // A character died or escaped.
    virtual void vanishPerson(Human& person) {}
    virtual void stop_Emergency(const std::string& code) {}

    // --- Taps ---
    // A release close enough, in place and time, to the last press.
    virtual bool isTap(const rt::TouchEvent& release) const { return false; }
    // The tutorial overlay exists and is shown.
    virtual bool tutorialShown() const { return false; }
    // The tutorial flag at `index` of the store's step list; 0 when missing.
    virtual int32_t tutorialFlag(int32_t index) const { return 0; }
    virtual bool isBusy() const { return false; }
    // A riot is running.
    virtual bool isPanic() const { return false; }
    // What stands in front; `Other` also when nothing does.
    virtual PopupKind frontKind() const { return PopupKind::Other; }
    virtual void threadCancel() {}
    // The build menu is choosing a place to build.
    virtual bool menuChoosingPlace() const { return false; }
    // The facility's status dialog; the scene applies its own refusals.
    virtual void call_cellStatusUnique(const UniqueID& id) {}
    virtual void openSE() {}

    // --- Coins ---
    virtual void coinSE() {}
    // Money in, counted as coin income when `othersFlg`.
    virtual void addMoney(double val, bool othersFlg) {}
    // The footer's figures again, when the scene has a footer.
    virtual void reloadFooter() {}

    // --- Trays ---
    // Today's meal: 0 none, 1 to 4.
    virtual int32_t getFoodOrder() const { return 0; }
    virtual bool isNight() const { return false; }
};

}  // namespace zelko
