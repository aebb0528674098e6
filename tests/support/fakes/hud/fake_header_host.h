/*
 * Feeds the top bar its state from plain fields and takes the commands it sends back. Commands are
 * written to `calls` in order, while queries and observer registration leave no trace there. Time
 * changes travel the other way: the speed switches and dayOrNight pass the new state to the
 * observers registered at that moment.
 */
#pragma once
#include <string>
#include <vector>

#include "people/observer/observer_list.h"
#include "scene/clock/clock_owner.h"
#include "ui/hud/header/header_host.h"

namespace zelko::testing {

// The scene's side of the top bar: its state as plain fields, its lists, and each call it
// receives written to `calls`. Like the scene it also owns the clock, and the speed switches
// tell the quick-mode list.
class FakeHeaderHost : public HeaderHost, public ClockOwner {
public:
    // The save data and the sounds are borrowed, so both must outlive the host.
    FakeHeaderHost(SAVEDATA& save, MainSound& sound) : save_(save), sound_(sound) {}

    SAVEDATA& saveData() override { return save_; }
    const rt::Object& storeData() const override { return store; }
    MainSound& sounds() override { return sound_; }

    // Adding goes through addOnce, so a bar that registers twice is still told once per change.
    void addDayNightObserver(DayNightObserver& o) override { dayNight.addOnce(o); }
    void removeDayNightObserver(DayNightObserver& o) override { dayNight.removeAll(o); }
    void addQuickModeObserver(QuickModeObserver& o) override { quickMode.addOnce(o); }
    void removeQuickModeObserver(QuickModeObserver& o) override { quickMode.removeAll(o); }

    int32_t getFoodOrder() const override { return food; }
    int32_t getWorkOrder() const override { return work; }
    bool isPanic() const override { return panic; }
    bool isCapacityOverflow() const override { return overflow; }
    bool isBusy() const override { return busy; }
    bool isPause() const override { return paused; }
    bool isPlayingChapters() const override { return chapters; }
    bool tutorialVisible() const override { return tutorial; }

    void call_help(std::string_view key) override { calls.push_back("call_help " + std::string(key)); }
    void onClickSetting() override { calls.push_back("onClickSetting"); }
    void call_jisha() override { calls.push_back("call_jisha"); }
    void toQuickMode() override {
        // Recorded before the observers run, so whatever they send back to the host lands after
        // this entry in `calls`.
        calls.push_back("toQuickMode");
        quickMode.forEach([](QuickModeObserver& o) { o.quickModeUpdate(true); });
    }
    void toDefaultSpeed() override {
        calls.push_back("toDefaultSpeed");
        // The same list is told false here and true by toQuickMode; the host keeps no speed flag
        // of its own.
        quickMode.forEach([](QuickModeObserver& o) { o.quickModeUpdate(false); });
    }
    void call_Levelup() override { calls.push_back("call_Levelup"); }

    // The day or the night starts.
    void dayOrNight(bool night) {
        // The value is passed on and not stored, so an observer added later does not learn the
        // current phase.
        dayNight.forEach([night](DayNightObserver& o) { o.updateDayOrNight(night); });
    }

    rt::Object store;
    int32_t food = 0, work = 0;
    bool panic = false, overflow = false, busy = false, paused = false, chapters = false, tutorial = false;
    ObserverList<DayNightObserver> dayNight;
    ObserverList<QuickModeObserver> quickMode;
    std::vector<std::string> calls;

private:
    SAVEDATA& save_;
    MainSound& sound_;
};

}  // namespace zelko::testing
