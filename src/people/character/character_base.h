#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "field/grid/cell_rows.h"
#include "people/character/mokutekichi_data.h"
#include "people/pathfinding/a_star.h"
#include "people/pathfinding/path_walker.h"
#include "people/services/human.h"
#include "platform/events/event_dispatcher.h"
#include "platform/time/timers.h"
#include "scene/clock/schedule_data.h"
#include "scene/clock/time_object.h"

namespace zelko {

class FieldSheet;
class HumanMediator;
class KyushokuMC;
class TimeKeeper;

// What every character on the field shares, over the kind's interface (`Human`, `Police` or
// `Prisoner`): its cell on the 30-point grid, its own path finder, its group's schedule and the
// half-hour listener, the walk to a destination area through the sections' meeting cells and
// the cached routes, the hand-over to the area's behaviour, the cell behind it for a follower,
// riot mode, damage, the meal tray and the teardown.
//
// x and y are the pixel position of the character's centre in the field's people layer. Every
// question for the field goes through the manager, so a character works only while registered.
template <class Kind>
class CharacterBase : public Kind, public PathWalker {
public:
    static constexpr int32_t isNormal = 600;
    static constexpr int32_t isSit = 700;
    // Draws of a target cell inside an area before the area is searched instead.
    static constexpr int32_t AREA_DRAWS = 100;

    // Copies the field's cell codes; 3 hit points.
    CharacterBase(FieldSheet& myFieldSheet, int32_t cell_size, std::string myname);
    ~CharacterBase() override;

    // Wiring.
    void setMyMediator(HumanMediator* mediator) override;
    HumanMediator* myMediator() const { return _myMediator; }
    // Listens to the clock's half hours until the teardown.
    void setKeeper(TimeKeeper& timeKeeper) override;
    int32_t myGroup() const override { return _myGroup; }
    // Takes the group's schedule and loads it.
    void setMyGroup(int32_t group) override;
    void loadSchedule();
    // Makes the finder if needed and gives it the manager's walk map.
    void setMapNode() override;
    const std::string& Name() const { return this->getName(); }
    int32_t getStatus() const override { return mystatus; }
    // A fresh copy of the cells; the finder takes the new map at its next step.
    void updateMAP() override;
    void update(HumanGenerator&) override {}
    void notifyQuickMode(bool isHighSpeed) override;

    // Position and walking.
    CellPoint getMyPosition() const override;
    // Cancels a route in progress and puts the centre on the cell's centre.
    void warp(int32_t rx, int32_t ry);
    // Searches and starts a route to the cell; false when none could be planned.
    bool goTo(int32_t cell_x, int32_t cell_y);
    bool isMoving() const override { return myAStar && myAStar->isMoving(); }
    // The free walk: the glide, then toward the destination area or the area's behaviour.
    void move_next_loop() override;
    // Runs the behaviour of the area the character stands in.
    void toOriginalMove();
    void toFreeze() override;
    bool isRandomWalk() const { return randomwalk; }
    // Arrival: the time, then a pending one-shot action.
    void moveFinish() override;
    void searchFalse() override {}
    void GetNewMemento(int32_t next_x, int32_t next_y) override;
    // The cell just behind the character on its latest step, kept on the grid.
    CellPoint getMyMemento() const override;
    rt::DisplayObject& walkerBody() override { return *this; }

    // Schedule, riot and damage.
    void onHalfHour() override {}
    virtual void notify_dayStart() {}
    virtual void randomWalk() {}
    void toBoudou() override { isBoudou = true; }
    void toBoudouEnd() override { isBoudou = false; }
    virtual void boudou_loop() {}
    // One hit point less and the route dropped; at none left the manager takes it away.
    void addDamage();
    int32_t hitPoints() const { return myHP; }

    // Area behaviours; each kind defines its own basic loop.
    virtual void basic_loop() = 0;
    virtual void bath_loop() { basic_loop(); }
    virtual void factory_loop() { basic_loop(); }
    virtual void laundry_loop() { basic_loop(); }
    virtual void sewing_loop() { basic_loop(); }
    virtual void ground_loop() { basic_loop(); }
    virtual void lunch_loop() { basic_loop(); }
    virtual void electro_loop() {}

    // The meal tray.
    void getKyushoku();
    bool haveKyushoku() const { return myKyushokuMC != nullptr; }
    // On the table above the character, else below; nothing without a table or when put.
    void put_myFood();
    void remove_myFood();
    void ate_food();
    void trush_food();

    // Stops everything and drops the finder, the tray and the clock.
    void _remove() override;
    bool isDeleted() const { return deleteFlg; }

    const std::optional<mokutekichiData>& currentArea() const { return nowArea; }
    const std::optional<mokutekichiData>& destination() const { return nextMokutekichi; }
    AStar* finder() const { return myAStar.get(); }

    bool isBoudou = false;

protected:
    // The clock as of this half hour; then each schedule time that matches sets the
    // destination. True when one matched.
    bool lookUpSchedule();
    void setDestination(const mokutekichiData* area);
    // A walkable cell of the area's inner range: drawn, else the nearest one; none if none is.
    std::optional<CellPoint> pickAreaCell(const mokutekichiData& area) const;

    HumanMediator* _myMediator = nullptr;
    TimeKeeper* keeper = nullptr;
    int32_t mystatus = 0;
    int32_t myHP = 3;
    int32_t cell_size;
    FieldSheet& myFieldSheet;
    std::unique_ptr<AStar> myAStar;
    CellRows myFieldData;
    // The chicken's walk timer and period.
    std::unique_ptr<rt::Timer> id;
    int32_t interval = 1000;
    bool mapUpdateFlg = false;
    int32_t nowHour = 0, nowMinute = 0;
    int32_t endHour = 0, endMinute = 0;
    int32_t _myGroup = 0;
    const ScheduleData* mySchedule = nullptr;
    std::optional<TimeObject> EAT_TIME, WORKING_TIME, FREE_TIME, GOHOME_TIME, BATH_TIME;
    bool randomwalk = false;
    std::optional<mokutekichiData> nowArea;
    std::optional<mokutekichiData> nextMokutekichi;
    double finish_ts = 0;
    std::function<void()> finFunc;
    KyushokuMC* myKyushokuMC = nullptr;
    bool ateFlg = false;
    bool putFlg = false;
    bool deleteFlg = false;
    CellPoint back_cell;

private:
    void makeFinder();
    bool isTable(int32_t cell_x, int32_t cell_y) const;

    rt::Subscription halfHour_;
    // A finder dropped by the teardown lives on until the character goes, so a teardown
    // from inside the finder's own call is safe.
    std::unique_ptr<AStar> retiredAStar_;
};

}  // namespace zelko
