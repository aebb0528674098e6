#pragma once
#include <memory>
#include <string>

#include "field/template/nine_sections.h"
#include "people/character/character_base.h"
#include "people/observer/observer_list.h"
#include "people/pathfinding/walk_map.h"
#include "people/services/prisoner.h"
#include "scene/clock/clock_owner.h"
#include "scene/clock/time_keeper.h"
#include "support/fakes/people/fake_character_mediator.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// A character whose area behaviours and half hours are logged under its name.
template <class Kind>
class LoggedCharacter : public CharacterBase<Kind> {
public:
    LoggedCharacter(CallLog& log, FieldSheet& sheet, std::string name)
        : CharacterBase<Kind>(sheet, 30, std::move(name)), log_(log) {}

    void basic_loop() override { note("basic_loop"); }
    void boudou_loop() override { note("boudou_loop"); }
    void onHalfHour() override { note(this->lookUpSchedule() ? "schedule changed" : "no change"); }

    void setFinFunc(std::function<void()> fn) { this->finFunc = std::move(fn); }
    double arrivedAt() const { return this->finish_ts; }
    CellPoint backCell() const { return this->back_cell; }
    bool isPut() const { return this->putFlg; }

private:
    void note(const std::string& what) { log_.add(this->getName() + "." + what); }
    CallLog& log_;
};

using Walker = LoggedCharacter<Human>;

class WalkingPrisoner final : public LoggedCharacter<Prisoner> {
public:
    using LoggedCharacter::LoggedCharacter;
    const ScheduleData* provideMySchedule() const override { return mySchedule; }
    int32_t getMySkinNo() const override { return 1; }
};

struct Owner : ClockOwner {
    void addQuickModeObserver(QuickModeObserver& o) override { quick.addOnce(o); }
    void removeQuickModeObserver(QuickModeObserver& o) override { quick.removeAll(o); }
    ObserverList<QuickModeObserver> quick;
};

// Nine open sections, a stand-in manager with their walk map, a clock and characters in the
// field's people layer.
struct CharacterFixture {
    CallLog log;
    test::NineSections nine;
    Owner owner;
    TimeKeeper keeper{owner};
    FakeCharacterMediator mediator{log};
    std::shared_ptr<rt::Container> layer = std::make_shared<rt::Container>();

    CharacterFixture() {
        nine.field->addChild(layer);
        refreshMap();
        mediator.sections = [this](int32_t x, int32_t y) -> FieldTemplete* {
            for (const auto& s : nine.sections)
                if (s->checkIncluding(x, y)) return s.get();
            return nullptr;
        };
    }
    void refreshMap() { mediator.map = buildWalkMap(nine.sheet->getFieldData()); }
    void wall(int32_t x, int32_t y, int32_t code = AStar::X) { nine.sheet->setCellStatus(y, x, code); }

    // A registered character standing on the centre of a cell.
    template <class T = Walker>
    std::shared_ptr<T> make(const std::string& name, CellPoint at) {
        auto c = std::make_shared<T>(log, *nine.sheet, name);
        layer->addChild(c);
        c->setMyMediator(&mediator);
        c->setMapNode();
        c->warp(at.x, at.y);
        return c;
    }

    // The character joins the group and hears the clock; the day starts at 7:30.
    template <class T>
    void startDay(T& c, int32_t group = 1) {
        c.setKeeper(keeper);
        c.setMyGroup(group);
        keeper.day_start();
    }
    // Steps until the character stands still (at most n steps); the steps taken.
    template <class T>
    int walk(T& c, int n = 400) {
        int steps = 0;
        do {
            c.move_next_loop();
            ++steps;
        } while (c.isMoving() && steps < n);
        return steps;
    }
    // Ticks the clock up to the given time of the running day.
    void clockTo(int32_t hour, int32_t minute) {
        while (keeper.getHour() * 60 + keeper.getMinute() < hour * 60 + minute) keeper.main_loop(rt::Event("tick"));
    }
};

}  // namespace zelko::testing
