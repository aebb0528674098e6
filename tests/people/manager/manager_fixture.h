#pragma once
#include <memory>
#include <string>
#include <vector>

#include "field/template/nine_sections.h"
#include "people/manager/people_field.h"
#include "people/manager/people_manager.h"
#include "people/observer/observer_list.h"
#include "scene/clock/clock_owner.h"
#include "scene/clock/time_keeper.h"
#include "support/fakes/people/fake_stepped_humans.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// The scene's quick-mode list, as the clock needs it.
struct ClockScene : ClockOwner {
    void addQuickModeObserver(QuickModeObserver& o) override { quick.addOnce(o); }
    void removeQuickModeObserver(QuickModeObserver& o) override { quick.removeAll(o); }
    ObserverList<QuickModeObserver> quick;
};

// The field container's sections and tray pool, recorded.
struct FieldStandIn : PeopleField {
    explicit FieldStandIn(CallLog& log, const test::NineSections& nine) : log(log), nine(nine) {}
    FieldTemplete* globalToField(int32_t x, int32_t y) const override {
        for (const auto& s : nine.sections)
            if (s->checkIncluding(x, y)) return s.get();
        return nullptr;
    }
    KyushokuMC* call_Food() override {
        log.add("field.call_Food");
        return nullptr;
    }
    void removeFood(KyushokuMC&) override { log.add("field.removeFood"); }
    void put_ate_Food() override { log.add("field.put_ate_Food"); }
    CallLog& log;
    const test::NineSections& nine;
};

// A manager on nine open sections with a running day; the people list and the people layer
// stand in for the population container's.
struct ManagerFixture {
    CallLog log;
    test::NineSections nine;
    ClockScene scene;
    TimeKeeper keeper{scene};
    FieldStandIn field{log, nine};
    PeopleManager manager{30, *nine.sheet, keeper, field};
    std::shared_ptr<rt::Container> layer = std::make_shared<rt::Container>();
    std::vector<Human*> people;

    ManagerFixture() {
        nine.field->addChild(layer);
        manager.humanDataUpdate(people);
        keeper.day_start();
    }

    // Guards go in front, newest first; prisoners at the back, in order of arrival.
    template <class T>
    T& add(const std::string& name) {
        auto p = std::make_shared<T>(log, name);
        p->stepLog = &stepped;
        layer->addChild(p);
        if constexpr (std::is_same_v<T, SteppedPolice>) people.insert(people.begin(), p.get());
        else people.push_back(p.get());
        manager.registerHuman(*p);
        return *p;
    }
    void addPrisoners(int n) {
        for (int i = 0; i < n; ++i) add<SteppedPrisoner>("prison" + std::to_string(i + 1));
    }
    SteppedPrisoner& prisoner(size_t i) const { return static_cast<SteppedPrisoner&>(*people[i]); }
    std::shared_ptr<SteppedCock> addCock(const std::string& name) {
        auto cock = std::make_shared<SteppedCock>(log, name);
        cock->stepLog = &stepped;
        layer->addChild(cock);
        manager.regCock(*cock);
        return cock;
    }

    // One runtime frame: the grid's notice, then a clock tick and its frame event.
    void frame(int n = 1) { nine.runtime.stepFrames(n); }
    // The names stepped by the next frame.
    std::vector<std::string> pass() {
        stepped.clear();
        frame();
        return stepped;
    }
    // How many people each of the next n frames steps.
    std::vector<int> passes(int n) {
        std::vector<int> counts;
        for (int f = 0; f < n; ++f) counts.push_back(static_cast<int>(pass().size()));
        return counts;
    }

    std::vector<std::string> stepped;
};

}  // namespace zelko::testing
