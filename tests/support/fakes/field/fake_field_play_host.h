/*
 * Lets a test steer how field objects react to taps, coins and trays, while registration and
 * set-up calls still reach another host. Queries read public fields and ignore their event
 * argument; commands write to the log and keep totals or ids for later checks. Forwarded calls add
 * no log entry here, so any trace of them comes from `inner`.
 */
#pragma once
#include <string>
#include <vector>

#include "data/slots/unique_id.h"
#include "field/container/field_scene_host.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// The scene's side of the field's taps, coins and trays: answers from its fields, logs the
// calls as "scene.<operation>", and hands the observer lists and set-up calls to `inner`.
class FakeFieldPlayHost final : public FieldSceneHost {
public:
    // Both arguments are kept as references, so the inner host and the log must outlive this
    // object.
    FakeFieldPlayHost(FieldSceneHost& inner, CallLog& log) : inner_(inner), log_(log) {}

    void addDayNightObserver(DayNightObserver& o) override { inner_.addDayNightObserver(o); }
    void removeDayNightObserver(DayNightObserver& o) override { inner_.removeDayNightObserver(o); }
    void addOrderObserver(OrderObserver& o) override { inner_.addOrderObserver(o); }
    void addQuickModeObserver(QuickModeObserver& o) override { inner_.addQuickModeObserver(o); }
    void addPauseObserver(PauseObserver& o) override { inner_.addPauseObserver(o); }
    void completeConstruct() override { inner_.completeConstruct(); }
    void cacheEnd() override { inner_.cacheEnd(); }
    void checkMission() override { inner_.checkMission(); }
    void vanishPerson(Human& person) override { inner_.vanishPerson(person); }
    void stop_Emergency(const std::string& code) override { inner_.stop_Emergency(code); }

    bool isTap(const rt::TouchEvent&) const override { return tap; }
    bool tutorialShown() const override { return tutorial; }
    // Only index 1 can be non-zero: by default tutorialFlag(1) gives 1 and tutorialFlag(2) gives
    // 0.
    int32_t tutorialFlag(int32_t index) const override { return index == 1 ? firstTutorialFlag : 0; }
    bool isBusy() const override { return busy; }
    bool isPanic() const override { return panic; }
    PopupKind frontKind() const override { return front; }
    // Clears the front, as the scene's cancel does.
    void threadCancel() override {
        log_.add("scene.threadCancel");
        // Later frontKind calls report Other until the test sets `front` again.
        front = PopupKind::Other;
    }
    bool menuChoosingPlace() const override { return choosingPlace; }
    void call_cellStatusUnique(const UniqueID& id) override {
        log_.add("scene.call_cellStatusUnique");
        // Ids are appended in call order and repeats are kept, so asking twice for one cell leaves
        // two entries.
        statusAsked.push_back(id.getUniqueID());
    }
    void openSE() override { log_.add("scene.openSE"); }
    void coinSE() override { log_.add("scene.coinSE"); }
    void addMoney(double val, bool othersFlg) override {
        log_.add("scene.addMoney");
        money += val;
        // The flag latches: addMoney(5, true) then addMoney(3, false) leaves `money` up by 8 and
        // `coinIncome` still true.
        coinIncome = coinIncome || othersFlg;
    }
    void reloadFooter() override { log_.add("scene.reloadFooter"); }
    int32_t getFoodOrder() const override { return food; }
    bool isNight() const override { return night; }

    bool tap = true, tutorial = false, busy = false, panic = false, choosingPlace = false, night = false;
    int32_t firstTutorialFlag = 1;
    int32_t food = 2;
    PopupKind front = PopupKind::Other;
    std::vector<int32_t> statusAsked;
    double money = 0;
    bool coinIncome = false;

private:
    FieldSceneHost& inner_;
    CallLog& log_;
};

}  // namespace zelko::testing
