#pragma once
#include <memory>
#include <string>
#include <vector>

#include "field/template/nine_sections.h"
#include "people/character/character_fixture.h"
#include "people/pathfinding/walk_map.h"
#include "people/prisoner/inmate.h"
#include "people/services/police.h"
#include "support/fakes/people/fake_kyushoku.h"
#include "support/fakes/people/fake_prisoner_mediator.h"
#include "support/fakes/scripted_random.h"

namespace zelko::testing {

// A section that logs the seat work it is told of as "section.toAction x y".
class SeatSection final : public test::TestSection {
public:
    SeatSection(CallLog& log, CellPoint meet) : TestSection(test::sectionArt(), SlotHolderMaker{}, meet), log_(log) {}
    void toAction(int32_t x, int32_t y) override { log_.add("section.toAction " + cell(x, y)); }
    void toActionStop(int32_t x, int32_t y) override { log_.add("section.toActionStop " + cell(x, y)); }

private:
    static std::string cell(int32_t x, int32_t y) { return std::to_string(x) + " " + std::to_string(y); }
    CallLog& log_;
};

// Prisoners over a stand-in manager on nine open sections, with a clock and one tray.
struct PrisonerFixture {
    CallLog log;
    test::NineSections nine{[this](int n) { return std::make_shared<SeatSection>(log, CellPoint{n, 2 * n}); }};
    Owner owner;
    TimeKeeper keeper{owner};
    FakePrisonerMediator mediator{log};
    std::shared_ptr<rt::Container> layer = std::make_shared<rt::Container>();
    std::shared_ptr<FakeKyushoku> tray = std::make_shared<FakeKyushoku>();

    PrisonerFixture() {
        nine.field->addChild(layer);
        layer->addChild(tray);
        tray->visible = false;
        mediator.tray = tray.get();
        refreshMap();
        mediator.sections = [this](int32_t x, int32_t y) -> FieldTemplete* {
            for (const auto& s : nine.sections)
                if (s->checkIncluding(x, y)) return s.get();
            return nullptr;
        };
    }
    void refreshMap() { mediator.map = buildWalkMap(nine.sheet->getFieldData()); }
    void cell(int32_t x, int32_t y, int32_t code) { nine.sheet->setCellStatus(y, x, code); }
    // Every later draw gives the same value.
    void draws(std::vector<double> d) { nine.runtime.setRandom(std::make_unique<ScriptedRandom>(std::move(d))); }

    // A registered prisoner of kind 1 on the centre of a cell.
    std::shared_ptr<Inmate> make(const std::string& name, CellPoint at) {
        auto p = std::make_shared<Inmate>(*nine.sheet, 30, name);
        layer->addChild(p);
        p->setMyMediator(&mediator);
        p->setSkin(1);
        p->setMapNode();
        p->warp(at.x, at.y);
        return p;
    }
    // In group 1, on its own; the day starts at 7:30.
    void startDay(Inmate& p) {
        p.setKeeper(keeper);
        p.setMyGroup(1);
        keeper.day_start();
        p.updateMyByPolice(Police::FREE, 0);
    }
    void clockTo(int32_t hour, int32_t minute) {
        while (keeper.getHour() * 60 + keeper.getMinute() < hour * 60 + minute) keeper.main_loop(rt::Event("tick"));
    }
    // Steps until the prisoner holds no route (at most n steps).
    static void walk(Inmate& p, int n = 400) {
        for (int i = 0; i < n; ++i) {
            p.move_next_loop();
            if (!p.isMoving() && !p.finder()->haveList()) return;
        }
    }
    static CellPoint goal(const Inmate& p) {
        const Node& n = p.finder()->routeList().back();
        return {n.x, n.y};
    }
};

}  // namespace zelko::testing
