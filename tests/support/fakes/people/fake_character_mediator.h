/*
 * Answers a character's questions from public fields and logs its requests. The facility getters
 * go through one lookup by name, which creates a default box on first request, so a test either
 * fills the areas beforehand or relies on the default. The walk map, frame rate and tray cells
 * come from the idle base class.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "people/character/mokutekichi_data.h"
#include "people/services/human.h"
#include "people/services/kyushoku_mc.h"
#include "support/fakes/people/fake_idle_mediator.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// The manager as a character sees it: a settable walk map, sections, cached routes, areas,
// the day's work and a tray; its calls go to the log as "mediator.<operation>".
class FakeCharacterMediator : public FakeIdleMediator {
public:
    explicit FakeCharacterMediator(CallLog& log) : log_(log) {}

    // Calling an empty std::function throws, so without a lookup set each cell simply has no
    // section.
    FieldTemplete* globalToField(int32_t x, int32_t y) const override { return sections ? sections(x, y) : nullptr; }
    AStar::Route getRouteCache(FieldTemplete&, FieldTemplete&) override {
        log_.add("mediator.getRouteCache");
        // The two sections are ignored: any pair gets the same route.
        return route;
    }
    const mokutekichiData* getLunchRoomPos() override { return area("lunch"); }
    const mokutekichiData* getBathPos() override { return area("bath"); }
    const mokutekichiData* getFactoryPos() override { return area("factory"); }
    const mokutekichiData* getGroundPos() override { return area("ground"); }
    const mokutekichiData* getElectroPos() override { return area("electro"); }
    const mokutekichiData* getLaundryPos() override { return area("laundry"); }
    const mokutekichiData* getSewingPos() override { return area("sewing"); }
    // Home shares the "ground" box, so changing that area moves both.
    const mokutekichiData* getHomePos(Human&) override { return area("ground"); }
    int32_t getDailyWork() const override { return dailyWork; }
    KyushokuMC* call_Food() override {
        log_.add("mediator.call_Food");
        return tray;
    }
    void deleteFood(KyushokuMC&) override { log_.add("mediator.deleteFood"); }
    void trush_Food() override { log_.add("mediator.trush_Food"); }
    void doom(Human& person) override { log_.add("mediator.doom " + person.getName()); }

    // Every area is a 5 by 4 box at the origin unless set.
    const mokutekichiData* area(const std::string& name) {
        auto it = areas.find(name);
        // A std::map leaves its elements in place when it grows, so pointers handed out earlier
        // stay valid as further areas are added.
        if (it == areas.end()) it = areas.emplace(name, mokutekichiData({0, 0}, 5, 4, name)).first;
        return &it->second;
    }

    std::function<FieldTemplete*(int32_t, int32_t)> sections;
    AStar::Route route;
    std::map<std::string, mokutekichiData> areas;
    int32_t dailyWork = 0;
    // Null until set; call_Food still logs the call and then returns no tray.
    KyushokuMC* tray = nullptr;

protected:
    CallLog& log_;
};

}  // namespace zelko::testing
