#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "people/character/mokutekichi_data.h"
#include "people/services/human_mediator.h"
#include "people/services/kyushoku_mc.h"
#include "people/services/prisoner.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// The manager as a prisoner sees it: a walk map, sections by a lookup, areas, the tray
// counters and one tray, a guard and a jail; its calls go to the log as "mediator.<operation>".
class FakePrisonerMediator final : public HumanMediator {
public:
    explicit FakePrisonerMediator(CallLog& log) : log_(log) {}

    std::shared_ptr<WalkMap> getMapNode() const override { return map; }
    FieldTemplete* globalToField(int32_t x, int32_t y) const override { return sections ? sections(x, y) : nullptr; }
    const mokutekichiData* getLunchRoomPos() override { return area("lunch"); }
    const mokutekichiData* getBathPos() override { return area("bath"); }
    const mokutekichiData* getFactoryPos() override { return area("factory"); }
    const mokutekichiData* getGroundPos() override { return area("ground"); }
    const mokutekichiData* getElectroPos() override { return area("electro"); }
    const mokutekichiData* getLaundryPos() override { return area("laundry"); }
    const mokutekichiData* getSewingPos() override { return area("sewing"); }
    const mokutekichiData* getHomePos(Human&) override { return area("ground"); }
    int32_t getDailyWork() const override { return dailyWork; }
    CellPoint getUketoriPt() const override { return uketori; }
    CellPoint getHenkyakuPt() const override { return henkyaku; }
    KyushokuMC* call_Food() override {
        log_.add("mediator.call_Food");
        return tray;
    }
    void deleteFood(KyushokuMC&) override { log_.add("mediator.deleteFood"); }
    void trush_Food() override { log_.add("mediator.trush_Food"); }
    void doom(Human& person) override { log_.add("mediator.doom " + person.getName()); }
    void _Escape(Prisoner& prisoner) override { log_.add("mediator._Escape " + prisoner.getName()); }
    Police* getMyPolice(const Prisoner&) const override { return police; }
    bool putInPrison(Prisoner& prisoner) override {
        log_.add("mediator.putInPrison " + prisoner.getName());
        return hasJail;
    }
    void randomPut(Human& person) override { log_.add("mediator.randomPut " + person.getName()); }

    // Every area is a 5 by 4 box at the origin unless set.
    const mokutekichiData* area(const std::string& name) {
        auto it = areas.find(name);
        if (it == areas.end()) it = areas.emplace(name, mokutekichiData({0, 0}, 5, 4, name)).first;
        return &it->second;
    }

    void setHumanContainer(HumanContainer&) override {}
    void my_loop() override {}
    void _start() override {}
    void dayEnd() override {}
    void toFreeze() override {}
    void toInvisible() override {}
    void toBoudou() override {}
    void toBoudouEnd() override {}
    void orderUpdate(GameScene&) override {}
    void update(HumanGenerator&) override {}
    void updateMAP() override {}
    void quickModeUpdate(bool) override {}
    void updatePause(bool) override {}

    std::shared_ptr<WalkMap> map;
    std::function<FieldTemplete*(int32_t, int32_t)> sections;
    std::map<std::string, mokutekichiData> areas;
    int32_t dailyWork = 0;
    CellPoint uketori, henkyaku;
    KyushokuMC* tray = nullptr;
    Police* police = nullptr;
    bool hasJail = true;

private:
    CallLog& log_;
};

}  // namespace zelko::testing
