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
class ObjectContainer;
class OrderObserver;
class PauseObserver;
class QuickModeObserver;
class UniqueID;

// What the field container asks of the game scene: the scene's lists keep the field and the
// people manager; the other calls are the scene's answers to the characters, the build and
// rank-up effects, the taps, the coins and the trays.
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

    // --- Effects ---
    // The slot the build smoke plays over; none when nothing is selected.
    virtual ObjectContainer* getTargetObject() const = 0;
    // The build smoke has ended: the building-complete dialog.
    virtual void call_extendcomp() = 0;
    // A rank-up clip has ended: the held missions are checked.
    virtual void checkMission() = 0;

    // --- The characters ---
    // A character died or escaped; for a prisoner the held count of its kind drops.
    virtual void vanishPerson(Human& person) = 0;
    // A lost prisoner of the kind left the field; the death or escape banner; and the kind to
    // bring it back as, 0 for none.
    virtual void vanishedPrisoner(int32_t kind) = 0;
    virtual void notifyDoom() = 0;
    virtual void notifyEscaped() = 0;
    virtual int32_t getResurrection() = 0;
    virtual void stop_Emergency(const std::string& code) = 0;

    // --- Taps ---
    // A release close enough, in place and time, to the last press.
    virtual bool isTap(const rt::TouchEvent& release) const = 0;
    // The tutorial overlay exists and is shown.
    virtual bool tutorialShown() const = 0;
    // The tutorial flag at `index` of the store's step list; 0 when missing.
    virtual int32_t tutorialFlag(int32_t index) const = 0;
    virtual bool isBusy() const = 0;
    // A riot is running.
    virtual bool isPanic() const = 0;
    // What stands in front; `Other` also when nothing does.
    virtual PopupKind frontKind() const = 0;
    virtual void threadCancel() = 0;
    // The build menu is choosing a place to build.
    virtual bool menuChoosingPlace() const = 0;
    // The facility's status dialog; the scene applies its own refusals.
    virtual void call_cellStatusUnique(const UniqueID& id) = 0;
    virtual void openSE() = 0;

    // --- Coins ---
    virtual void coinSE() = 0;
    // Money in, counted as coin income when `othersFlg`.
    virtual void addMoney(double val, bool othersFlg) = 0;
    // The footer's figures again.
    virtual void reloadFooter() = 0;

    // --- Trays ---
    // Today's meal: 0 none, 1 to 4.
    virtual int32_t getFoodOrder() const = 0;
    virtual bool isNight() const = 0;
};

}  // namespace zelko
