#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "people/character/mokutekichi_data.h"
#include "people/groups/group_register.h"
#include "people/groups/guard_table.h"
#include "people/groups/route_cache.h"
#include "people/manager/people_field.h"
#include "people/services/human_mediator.h"
#include "platform/events/event_dispatcher.h"

namespace rt {
class DisplayObject;
}

namespace zelko {

class FieldSheet;
class TimeKeeper;

// The people manager of one game scene: builds the shared walk map from the field's cells and
// rebuilds it on every change, steps at most 21 people per frame event of the clock in
// rotation (by day and unpaused), measures the frame rate, registers the characters and
// passes the scene's commands on to all of them.
//
// It also keeps the escort groups with the day's guard of each, the destination areas, the
// route cache between the sections' meeting cells (built after the first map build), and
// handles deaths and escapes.
//
// The people list is the population container's own; a removal shifts it, so every full
// removal sets the break flag and the stepping starts again from the front.
class PeopleManager final : public HumanMediator {
public:
    static constexpr int32_t STEP_LIMIT = 21;

    // Listens to the clock's FRAME and enters itself in the field sheet's observer list.
    PeopleManager(int32_t cell_size, FieldSheet& myFieldSheet, TimeKeeper& keeper, PeopleField& container);
    ~PeopleManager() override;

    void setHumanContainer(HumanContainer& container) override { humanContainer_ = &container; }
    void humanDataUpdate(std::vector<Human*>& personData) override { personData_ = &personData; }
    void registerHuman(Human& person) override;
    void deleteRegister(Human& person) override;
    void regCock(Human& cock) override;

    // The clock's frame event: the route cache after a map build, then by day the rate and a
    // stepping pass (the chicken once, apart).
    void my_loop() override;
    // Rebuilds the walk map from the field's cells and finds the tray counters.
    void updateMAP() override;
    void update(HumanGenerator&) override {}

    std::shared_ptr<WalkMap> getMapNode() const override { return mapNode_; }
    int32_t getCellSize() const override { return cell_size; }
    // The cell under a display object: ceil(x / 30) - 1 and ceil(y / 30) - 1, at least -1.
    CellPoint getMyPosition(const rt::DisplayObject& tg) const;
    int32_t getFps() const override { return fps_; }
    CellPoint getUketoriPt() const override { return uketoriPt_; }
    CellPoint getHenkyakuPt() const override { return henkyakuPt_; }
    FieldTemplete* globalToField(int32_t cell_x, int32_t cell_y) const override;
    AStar::Route getRouteCache(FieldTemplete& startField, FieldTemplete& goalField) override;
    const RouteCache& routeCache() const { return routeCache_; }
    const mokutekichiData* getLunchRoomPos() override;
    const mokutekichiData* getBathPos() override;
    const mokutekichiData* getFactoryPos() override;
    const mokutekichiData* getGroundPos() override;
    const mokutekichiData* getElectroPos() override;
    const mokutekichiData* getLaundryPos() override;
    const mokutekichiData* getSewingPos() override;
    const mokutekichiData* getHomePos(Human& person) override;
    // The field keeps the day's plan; it hears of it before the manager.
    int32_t getDailyWork() const override { return container_.dailyWork(); }
    KyushokuMC* call_Food() override;
    void deleteFood(KyushokuMC& tray) override;
    void trush_Food() override;

    void _start() override;
    void toFreeze() override;
    void toInvisible() override;
    void toVisible();
    // Every person is taken off the field, the newest first; the chicken stays.
    void dayEnd() override;
    void toBoudou() override;
    void toBoudouEnd() override;
    void updatePause(bool pauseFlg) override { pauseFlg_ = pauseFlg; }
    void quickModeUpdate(bool quickStatus) override;
    bool isQuickMode() const { return quickFlg_; }
    // The day's work is read from the field, which keeps the plan.
    void orderUpdate(GameScene&) override {}

    // Escort groups and lines.
    int32_t groupOf(const Prisoner& prisoner) const { return groups_.groupOf(prisoner); }
    int32_t groupCount() const { return groups_.groupCount(); }
    int32_t provideControllGroup(Police& police) override;
    Police* getMyPolice(const Prisoner& prisoner) const override;
    std::vector<Prisoner*> provideControllPrisoners(const Police& police) const override;
    std::vector<Prisoner*> reloadProvideControllerList(const Police& police) const override;
    bool putInPrison(Prisoner& prisoner) override;
    std::optional<CellPoint> putFrontPrison(Police& police) override;
    // A random open or room-floor cell; nothing moves on a field without one.
    void randomPut(Human& person) override;

    // The field and the scene hear of the loss; a prisoner may come back as another kind,
    // else the person is removed.
    void doom(Human& person) override;
    void _Escape(Prisoner& prisoner) override;

    // The full removal: torn down, unregistered, off the people list and off the display; a
    // prisoner's guard closes its line up, a guard's group is left without one. During a stepping
    // pass the person lives on until the pass ends, so it may remove itself.
    void _delete(Human& person);
    // A registered prisoner or guard of that name, or none.
    Human* findByName(const std::string& name) const;

private:
    std::vector<Human*>& people() const { return *personData_; }
    void human_moveHandler();
    void stepPass();
    void showAll(bool visible);
    void lose(Human& person, bool escaped);
    // Back as another kind near its guard (or a random spot), keeping its place everywhere.
    void toResurrection(Prisoner& prisoner, int32_t kind);
    std::optional<CellPoint> randomCell() const;
    using FieldArea = const mokutekichiData& (PeopleField::*)();
    const mokutekichiData* keep(std::optional<mokutekichiData>& kept, FieldArea ask);

    int32_t cell_size;
    FieldSheet& myFieldSheet;
    TimeKeeper& keeper;
    PeopleField& container_;
    HumanContainer* humanContainer_ = nullptr;
    rt::Subscription frame_;

    std::vector<Human*> noPeople_;
    std::vector<Human*>* personData_ = &noPeople_;
    std::vector<Human*> cocks_;
    std::map<std::string, Human*> names_;

    std::shared_ptr<WalkMap> mapNode_;
    bool mapRebuilt_ = false;
    RouteCache routeCache_;

    GroupRegister groups_;
    GuardTable groupControllers;
    std::optional<mokutekichiData> lunchPos_, bathPos_, factoryPos_, groundPos_, electroPos_, laundryPos_,
        sewingPos_, homePos_;
    CellPoint uketoriPt_, henkyakuPt_;

    int32_t frameCount_ = 0;
    int32_t fps_ = 24;
    double lastRestart_ = 0;

    // People removed during a pass, kept alive until the pass has ended.
    std::vector<std::shared_ptr<rt::DisplayObject>> removedInPass_;
    bool stepping_ = false;

    std::size_t reIdx = 0;
    bool loopBreakFlg = false;
    bool pauseFlg_ = false;
    bool quickFlg_ = false;
};

}  // namespace zelko
