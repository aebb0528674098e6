#pragma once
#include <string>
#include <vector>

#include "field/container/field_scene_host.h"
#include "people/observer/observer_list.h"
#include "scene/clock/clock_owner.h"
#include "scene/clock/day_night_observer.h"
#include "scene/clock/quick_mode_observer.h"
#include "scene/game/order_observer.h"
#include "scene/popup/pause_observer.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// The game scene as the field container and its clock see it: keeps the observer lists and
// logs every call as "scene.<operation>".
class FakeFieldSceneHost final : public FieldSceneHost, public ClockOwner {
public:
    explicit FakeFieldSceneHost(CallLog& log) : log_(log) {}

    void addDayNightObserver(DayNightObserver& o) override {
        dayNight.addOnce(o);
        log_.add("scene.addDayNightObserver");
    }
    void removeDayNightObserver(DayNightObserver& o) override {
        dayNight.removeAll(o);
        log_.add("scene.removeDayNightObserver");
    }
    void addOrderObserver(OrderObserver& o) override {
        orders.push_back(&o);
        log_.add("scene.addOrderObserver");
    }
    void addQuickModeObserver(QuickModeObserver& o) override {
        quick.push_back(&o);
        log_.add("scene.addQuickModeObserver");
    }
    void removeQuickModeObserver(QuickModeObserver& o) override { std::erase(quick, &o); }
    void addPauseObserver(PauseObserver& o) override {
        pause.push_back(&o);
        log_.add("scene.addPauseObserver");
    }
    void completeConstruct() override { log_.add("scene.completeConstruct"); }
    void cacheEnd() override { log_.add("scene.cacheEnd"); }
    void checkMission() override { log_.add("scene.checkMission"); }
    void vanishPerson(Human&) override { log_.add("scene.vanishPerson"); }
    void stop_Emergency(const std::string& code) override { log_.add("scene.stop_Emergency:" + code); }

    ObserverList<DayNightObserver> dayNight;
    std::vector<OrderObserver*> orders;
    std::vector<QuickModeObserver*> quick;
    std::vector<PauseObserver*> pause;

private:
    CallLog& log_;
};

}  // namespace zelko::testing
