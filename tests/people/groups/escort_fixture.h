/*
 * Runs a real PeopleManager against a recording field and people layer, with fake guards and
 * prisoners. They write to one shared log, so a test can compare the order of calls across
 * different objects. People enter through prisoner and guard, which add them to the display layer,
 * then to the people list, and only then register them with the manager. Public fields such as
 * hasJail, areas, work and comeBackAs let a test choose what the field answers.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/template/nine_sections.h"
#include "people/character/mokutekichi_data.h"
#include "people/manager/people_field.h"
#include "people/manager/manager_fixture.h"
#include "people/manager/people_manager.h"
#include "people/services/human_container.h"
#include "platform/base/game_error.h"
#include "scene/clock/time_keeper.h"
#include "support/fakes/people/fake_escort.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// The field container and the scene behind it, as the manager sees them, recorded as
// "field.<operation>".
struct EscortField : PeopleField {
    EscortField(CallLog& log, const test::NineSections& nine) : log(log), nine(nine) {
        // Plain pointers into nine, which owns the sections and has to outlive this field.
        for (const auto& s : nine.sections) order.push_back(s.get());
    }
    // Answers the first section that includes the point, or null when none does.
    FieldTemplete* globalToField(int32_t x, int32_t y) const override {
        for (const auto& s : nine.sections)
            if (s->checkIncluding(x, y)) return s.get();
        return nullptr;
    }
    // There is no tray to hand out, so nobody in these tests gets a meal.
    KyushokuMC* call_Food() override { return nullptr; }
    void removeFood(KyushokuMC&) override {}
    void put_ate_Food() override {}
    const std::vector<FieldTemplete*>& getFieldArray() const override { return order; }
    void RouteCacheComplete() override { log.add("field.RouteCacheComplete"); }
    const mokutekichiData& GlobalLunchPos() override { return area("lunch"); }
    const mokutekichiData& GlobalBathPos() override { return area("bath"); }
    const mokutekichiData& GlobalFactoryPos() override { return area("factory"); }
    const mokutekichiData& GlobalLaundryPos() override { return area("laundry"); }
    const mokutekichiData& GlobalSewingPos() override { return area("sewing"); }
    const mokutekichiData& GlobalGroundPos() override { return area("ground"); }
    const mokutekichiData& GlobalElectroPos() override { return area("electro"); }
    int32_t dailyWork() const override { return work; }
    bool setPrisonerInPrison(Prisoner& p) override {
        log.add("field.setPrisonerInPrison " + p.getName());
        return hasJail;
    }
    // The request is logged even when there is no jail. A guard is moved only when both post and
    // layer are set, and the answer is the fixed cell (0, 1) whatever post holds.
    std::optional<CellPoint> setFrotPrison(Police& p) override {
        log.add("field.setFrotPrison " + p.getName());
        if (!hasJail) return std::nullopt;
        if (post && layer) layer->setStagePoint(p, post->x, post->y);
        return CellPoint{0, 1};
    }
    void vanishPerson(Human& p) override { log.add("field.vanishPerson " + p.getName()); }
    void vanishedPrisoner(int32_t kind) override { log.add("scene.vanishedPrisoner " + std::to_string(kind)); }
    void notifyDoom() override { log.add("scene.notifyDoom"); }
    void notifyEscaped() override { log.add("scene.notifyEscaped"); }
    int32_t getResurrection() override {
        log.add("scene.getResurrection");
        return comeBackAs;
    }

    // Built facilities answer their record; the others fail as the field does.
    const mokutekichiData& area(const std::string& name) {
        // Counted before the lookup, so a request that fails counts too: one miss and one hit make
        // 2.
        ++asked[name];
        auto it = areas.find(name);
        if (it == areas.end()) throw rt::GameError("not built: " + name);
        // The reference stays valid when other areas are added later, because std::map does not
        // move its entries.
        return it->second;
    }

    CallLog& log;
    const test::NineSections& nine;
    std::vector<FieldTemplete*> order;
    std::map<std::string, mokutekichiData> areas;
    std::map<std::string, int> asked;
    int32_t work = 0;
    // When false, setPrisonerInPrison answers false and setFrotPrison answers no cell.
    bool hasJail = true;
    // Where the jail's post puts a guard, through the people layer.
    std::optional<CellPoint> post;
    HumanContainer* layer = nullptr;
    // With 0 a lost prisoner is removed for good; another value, such as 5, is passed to its
    // resurrection.
    int32_t comeBackAs = 0;
};

// The people layer: puts people on cells.
struct EscortLayer : HumanContainer {
    void setMyMediator(HumanMediator&) override {}
    void addPrisoner(int32_t, int32_t, int32_t) override {}
    void addPolice(int32_t, int32_t, int32_t) override {}
    void addCock(int32_t, int32_t) override {}
    void removeAllPolice() override {}
    std::vector<Human*> havePersons() const override { return {}; }
    void setStagePoint(Human& person, int32_t x, int32_t y) override {
        // Recorded for every person before the kinds are told apart, so a test can count
        // placements by the size of the list.
        placed.push_back({x, y});
        if (auto* p = dynamic_cast<EscortPrisoner*>(&person)) p->cell = {x, y};
        else if (auto* g = dynamic_cast<EscortPolice*>(&person)) g->cell = {x, y};
        else {
            // Anyone who is not one of the two fakes has no cell to set and is moved in pixels to
            // the cell's centre.
            person.x = field_geometry::cellCentre(x);
            person.y = field_geometry::cellCentre(y);
        }
    }
    void notify_day_Start() override {}
    void _start() override {}
    void toBoudou() override {}
    void toBoudouEnd() override {}
    void minute_loop() override {}
    std::vector<CellPoint> placed;
};

// A manager on nine open sections with a running day; guards stand at the front of the people
// list, newest first, prisoners after them in order of arrival.
struct EscortFixture {
    // The order of the members matters: field is built from log and nine, and manager from nine,
    // keeper and field, so each must stand below what it uses.
    CallLog log;
    test::NineSections nine;
    ClockScene scene;
    TimeKeeper keeper{scene};
    EscortField field{log, nine};
    PeopleManager manager{30, *nine.sheet, keeper, field};
    EscortLayer peopleLayer;
    std::shared_ptr<rt::Container> layer = std::make_shared<rt::Container>();
    // Holds plain pointers only; the display layer owns the people through its children.
    std::vector<Human*> people;

    EscortFixture() {
        nine.field->addChild(layer);
        // The manager works on this same vector, so people added later are known to it and its
        // removals show up here.
        manager.humanDataUpdate(people);
        manager.setHumanContainer(peopleLayer);
        field.layer = &peopleLayer;
        keeper.day_start();
    }

    EscortPrisoner& prisoner(const std::string& name, int32_t kind = 1) {
        auto p = std::make_shared<EscortPrisoner>(log, name, kind);
        layer->addChild(p);
        people.push_back(p.get());
        manager.registerHuman(*p);
        return *p;
    }
    std::vector<EscortPrisoner*> prisoners(int n) {
        std::vector<EscortPrisoner*> made;
        // Names start at prison1, so the prisoner at index i is called prison(i + 1).
        for (int i = 0; i < n; ++i) made.push_back(&prisoner("prison" + std::to_string(i + 1)));
        return made;
    }
    // A guard that asks for its group at once, as at the day start.
    EscortPolice& guard(const std::string& name) {
        auto g = std::make_shared<EscortPolice>(log, name);
        layer->addChild(g);
        people.insert(people.begin(), g.get());
        manager.registerHuman(*g);
        // Groups are given out in the order of asking: the first guard made gets 1, the next 2,
        // and a guard for whom no group is left gets 0.
        g->controlGroup = manager.provideControllGroup(*g);
        return *g;
    }
    std::vector<std::string> names(const std::vector<Prisoner*>& line) const {
        std::vector<std::string> out;
        for (Prisoner* p : line) out.push_back(p->getName());
        return out;
    }
};

}  // namespace zelko::testing
