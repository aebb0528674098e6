/*
 * Plays the whole scene for field code under test: observers register into public lists, queries
 * answer from settable fields, and commands leave log entries. The lists are only filled and
 * emptied here; nothing in the class notifies them, so a test that wants an update delivered walks
 * the list itself. Calls that carry a detail worth checking, such as a prisoner kind or an
 * emergency code, put it in the log text after a colon.
 */
#pragma once
#include <string>
#include <vector>

#include "data/slots/unique_id.h"
#include "field/container/field_scene_host.h"
#include "people/observer/observer_list.h"
#include "scene/clock/clock_owner.h"
#include "scene/clock/day_night_observer.h"
#include "scene/clock/quick_mode_observer.h"
#include "scene/game/order_observer.h"
#include "scene/popup/pause_observer.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// The game scene as the field container and its clock see it: keeps the observer lists,
// answers the taps, coins and trays from its fields and logs the calls as "scene.<operation>".
class FakeFieldSceneHost final : public FieldSceneHost, public ClockOwner {
public:
    explicit FakeFieldSceneHost(CallLog& log) : log_(log) {}

    void addDayNightObserver(DayNightObserver& o) override {
        // The log line is written for each call, even when the observer is already in the list, so
        // the log counts requests and not entries.
        dayNight.addOnce(o);
        log_.add("scene.addDayNightObserver");
    }
    void removeDayNightObserver(DayNightObserver& o) override {
        dayNight.removeAll(o);
        log_.add("scene.removeDayNightObserver");
    }
    void addOrderObserver(OrderObserver& o) override {
        // Unlike the day and night list, this one takes duplicates: registering the same observer
        // twice stores its pointer twice.
        orders.push_back(&o);
        log_.add("scene.addOrderObserver");
    }
    void addQuickModeObserver(QuickModeObserver& o) override {
        quick.push_back(&o);
        log_.add("scene.addQuickModeObserver");
    }
    // Drops each matching pointer, so one call undoes repeated registrations, and an observer that
    // was never added changes nothing. No log entry is written, unlike on adding.
    void removeQuickModeObserver(QuickModeObserver& o) override { std::erase(quick, &o); }
    void addPauseObserver(PauseObserver& o) override {
        pause.push_back(&o);
        log_.add("scene.addPauseObserver");
    }
    void completeConstruct() override { log_.add("scene.completeConstruct"); }
    void cacheEnd() override { log_.add("scene.cacheEnd"); }

    ObjectContainer* getTargetObject() const override { return target; }
    void call_extendcomp() override { log_.add("scene.call_extendcomp"); }
    void checkMission() override { log_.add("scene.checkMission"); }

    void vanishPerson(Human&) override { log_.add("scene.vanishPerson"); }
    // A kind of 3 is logged as "scene.vanishedPrisoner:3", so an exact match on the log needs the
    // number too.
    void vanishedPrisoner(int32_t kind) override { log_.add("scene.vanishedPrisoner:" + std::to_string(kind)); }
    void notifyDoom() override { log_.add("scene.notifyDoom"); }
    void notifyEscaped() override { log_.add("scene.notifyEscaped"); }
    int32_t getResurrection() override {
        log_.add("scene.getResurrection");
        // The same value is returned on each call; it is not used up by being read.
        return resurrection;
    }
    void stop_Emergency(const std::string& code) override { log_.add("scene.stop_Emergency:" + code); }

    bool isTap(const rt::TouchEvent&) const override { return tap; }
    bool tutorialShown() const override { return tutorial; }
    int32_t tutorialFlag(int32_t index) const override { return index == 1 ? firstTutorialFlag : 0; }
    bool isBusy() const override { return busy; }
    bool isPanic() const override { return panic; }
    PopupKind frontKind() const override { return front; }
    // Clears the front, as the scene's cancel does.
    void threadCancel() override {
        log_.add("scene.threadCancel");
        // Only the field changes: no popup is held here, so none is finalized.
        front = PopupKind::Other;
    }
    bool menuChoosingPlace() const override { return choosingPlace; }
    void call_cellStatusUnique(const UniqueID& id) override {
        log_.add("scene.call_cellStatusUnique");
        statusAsked.push_back(id.getUniqueID());
    }
    void openSE() override { log_.add("scene.openSE"); }
    void coinSE() override { log_.add("scene.coinSE"); }
    void addMoney(double val, bool othersFlg) override {
        log_.add("scene.addMoney");
        money += val;
        // Once one payment arrives with `othersFlg` true, later payments with false do not clear
        // the flag; a test must reset it.
        coinIncome = coinIncome || othersFlg;
    }
    void reloadFooter() override { log_.add("scene.reloadFooter"); }
    int32_t getFoodOrder() const override { return food; }
    bool isNight() const override { return night; }

    // These lists refer to observers they do not own, so an observer must stay alive as long as a
    // test may notify it.
    ObserverList<DayNightObserver> dayNight;
    std::vector<OrderObserver*> orders;
    std::vector<QuickModeObserver*> quick;
    std::vector<PauseObserver*> pause;

    ObjectContainer* target = nullptr;
    int32_t resurrection = 0;
    bool tap = true, tutorial = false, busy = false, panic = false, choosingPlace = false, night = false;
    int32_t firstTutorialFlag = 1;
    int32_t food = 2;
    PopupKind front = PopupKind::Other;
    std::vector<int32_t> statusAsked;
    double money = 0;
    bool coinIncome = false;

private:
    CallLog& log_;
};

}  // namespace zelko::testing
