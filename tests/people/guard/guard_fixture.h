#pragma once
#include <memory>
#include <string>
#include <vector>

#include "people/groups/escort_fixture.h"
#include "people/guard/guard.h"
#include "scene/clock/time_schedule.h"

namespace zelko::testing {

// Real guards over the people manager on nine open sections, with its route cache built;
// prisoners are stand-ins with their group's schedule. The clock stands at 7:30 and moves
// only through `clockTo`, which steps nobody.
struct GuardFixture : EscortFixture {
    GuardFixture() {
        keeper.pauseON();
        // A first cell write builds the walk map, and the route cache after it.
        nine.sheet->setCellStatus(68, 83, AStar::X);
        nine.runtime.stepFrames(60);
        keeper.pauseOFF();
        // Section 5 holds the canteen, section 7 the bath.
        field.areas.emplace("lunch", mokutekichiData({35, 30}, 6, 5, "lunch"));
        field.areas.emplace("bath", mokutekichiData({3, 50}, 6, 5, "bath"));
        field.areas.emplace("ground", mokutekichiData({0, 46}, 28, 23, "ground"));
        field.areas.emplace("electro", mokutekichiData({56, 46}, 28, 23, "electro"));
    }

    Guard& realGuard(const std::string& name, CellPoint at = {20, 12}) {
        auto g = std::make_shared<Guard>(*nine.sheet, 30, name);
        layer->addChild(g);
        people.insert(people.begin(), g.get());
        manager.registerHuman(*g);
        g->setKeeper(keeper);
        g->warp(at.x, at.y);
        return *g;
    }
    std::vector<EscortPrisoner*> scheduled(int n) {
        auto made = prisoners(n);
        for (auto* p : made) p->schedule = &TimeSchedule::getInstance().getSchedule(p->group);
        return made;
    }
    // A guard told of the day start over n scheduled prisoners.
    Guard& startedGuard(int n) {
        scheduled(n);
        Guard& g = realGuard("police1");
        g.notify_dayStart();
        return g;
    }
    // The guard keeps its cell over n steps.
    static bool stands(Guard& g, int n = 20) {
        const CellPoint at = g.getMyPosition();
        for (int i = 0; i < n; ++i) g.move_next_loop();
        return g.getMyPosition() == at;
    }
    void clockTo(int32_t hour, int32_t minute) {
        manager.updatePause(true);
        while (keeper.getHour() * 60 + keeper.getMinute() < hour * 60 + minute) keeper.main_loop(rt::Event("tick"));
        manager.updatePause(false);
    }
    // Steps the guard through one leg while its line walks behind it, until the leg has ended
    // (at most n steps); then the line stands still. The guard's cell then.
    CellPoint legEnd(Guard& g, int n = 400) {
        setMoving(g, true);
        for (int i = 0; i < n && (g.isMoving() || g.finder()->haveList()); ++i) g.move_next_loop();
        setMoving(g, false);
        return g.getMyPosition();
    }
    static void setMoving(Guard& g, bool moving) {
        for (Prisoner* p : g.line()) static_cast<EscortPrisoner*>(p)->moving = moving;
    }
};

}  // namespace zelko::testing
