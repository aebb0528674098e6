#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "field/grid/field_geometry.h"
#include "people/observer/human_observer.h"
#include "people/pathfinding/a_star.h"
#include "people/services/cell_point.h"
#include "platform/display/container.h"
#include "scene/clock/quick_mode_observer.h"
#include "scene/popup/pause_observer.h"

namespace zelko {

class FieldTemplete;
class GameScene;
class Human;
class HumanContainer;
class KyushokuMC;
class Police;
class Prisoner;
class mokutekichiData;

// The people manager: steps the characters, builds the route cache and answers the tray cells.
// A child of the field that shows nothing and takes no touches; an observer of the clock and
// of the walk grid (`updateMAP` rebuilds its path map), of quick mode and of the pause.
class HumanMediator : public rt::Container, public HumanObserver, public QuickModeObserver, public PauseObserver {
public:
    virtual void setHumanContainer(HumanContainer& container) = 0;
    // The clock's FRAME listener.
    virtual void my_loop() = 0;
    // Tray pick-up (code 3) and return (code 4) cells; (0, 0) when the grid holds none.
    virtual CellPoint getUketoriPt() const = 0;
    virtual CellPoint getHenkyakuPt() const = 0;
    // Every day start: shows every character and the chicken.
    virtual void _start() = 0;
    // Every night start: deletes every character (the chicken stays).
    virtual void dayEnd() = 0;
    // 17:00: every character and the chicken stop.
    virtual void toFreeze() = 0;
    virtual void toInvisible() = 0;
    virtual void toBoudou() = 0;
    virtual void toBoudouEnd() = 0;
    // Reads the day's work and food numbers from the scene.
    virtual void orderUpdate(GameScene& scene) = 0;

    // From the population container; nothing by default. The people list is the container's
    // own, guards first; the manager keeps a reference to it.
    virtual void humanDataUpdate(std::vector<Human*>& personData) {}
    // A prisoner or a guard; a second one of the same name is ignored.
    virtual void registerHuman(Human& person) {}
    virtual void deleteRegister(Human& person) {}
    // The chicken: registered, never in the people list.
    virtual void regCock(Human& cock) {}

    // What the characters ask of it; by default no map, no areas, no routes and no trays.
    virtual std::shared_ptr<WalkMap> getMapNode() const { return nullptr; }
    virtual int32_t getCellSize() const { return field_geometry::CELL_SIZE; }
    // Frame events by day in the last second or so.
    virtual int32_t getFps() const { return 24; }
    // The section whose box holds the field cell; none off the sections.
    virtual FieldTemplete* globalToField(int32_t cell_x, int32_t cell_y) const { return nullptr; }
    // A copy of the cached first hop from the start section's meeting cell toward the goal
    // section; empty while there is none.
    virtual AStar::Route getRouteCache(FieldTemplete& startField, FieldTemplete& goalField) { return {}; }
    // The destination areas, kept for the scene; none by default.
    virtual const mokutekichiData* getLunchRoomPos() { return nullptr; }
    virtual const mokutekichiData* getBathPos() { return nullptr; }
    virtual const mokutekichiData* getFactoryPos() { return nullptr; }
    virtual const mokutekichiData* getGroundPos() { return nullptr; }
    virtual const mokutekichiData* getElectroPos() { return nullptr; }
    virtual const mokutekichiData* getLaundryPos() { return nullptr; }
    virtual const mokutekichiData* getSewingPos() { return nullptr; }
    virtual const mokutekichiData* getHomePos(Human& person) { return nullptr; }
    // The day's work: 0 none, 1 laundry, 2 sewing, 3 factory.
    virtual int32_t getDailyWork() const { return 0; }
    // A free tray of the field's pool set to today's food; none by default.
    virtual KyushokuMC* call_Food() { return nullptr; }
    // Takes a tray off the field when its holder goes.
    virtual void deleteFood(KyushokuMC& tray) {}
    // The empty tray shows at the return counter for a moment.
    virtual void trush_Food() {}
    // The person's hit points have run out.
    virtual void doom(Human& person) {}
    // A rioting prisoner has reached a breakable wall.
    virtual void _Escape(Prisoner& prisoner) {}

    // Escort groups; by default no group, no guard and no line.
    // The lowest group without a guard now has this one; 0 when every group has one.
    virtual int32_t provideControllGroup(Police& police) { return 0; }
    virtual Police* getMyPolice(const Prisoner& prisoner) const { return nullptr; }
    // The guard's group in people-list order; none while it has no group.
    virtual std::vector<Prisoner*> provideControllPrisoners(const Police& police) const { return {}; }
    // The same list, without the test for no group.
    virtual std::vector<Prisoner*> reloadProvideControllerList(const Police& police) const { return {}; }
    // Day-start places: a cell of the group's jail, the post at its door (with the jail's way
    // out), or a random free cell; false and none when the group has no jail.
    virtual bool putInPrison(Prisoner& prisoner) { return false; }
    virtual std::optional<CellPoint> putFrontPrison(Police& police) { return std::nullopt; }
    virtual void randomPut(Human& person) {}
};

}  // namespace zelko
