#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/container.h"

namespace zelko {

class GameScene;
class Main;
class ObjectContainer;
class TimeKeeper;

// The field container as the game scene drives it: `Fields` of the zoom layer. Its set-up
// registers it with the scene's day/night, order and quick-mode lists (the people manager with
// the order, quick-mode and pause lists), and it reports its built route cache through
// `completeConstruct` and then `cacheEnd` of the scene.
class GameField : public rt::Container {
public:
    virtual void _init(Main& main, GameScene& scene, TimeKeeper& keeper) = 0;
    // Shows only the sections that meet the stage.
    virtual void visibleCheck() = 0;
    // Every night start: every character and the chicken hidden.
    virtual void onAfterCloseResult() = 0;
    // Every day start, once the day's people are placed: they are shown, the tray put out.
    virtual void _start() = 0;
    // Right after the clock starts: guards, then prisoners, take their posts and jails.
    virtual void notify_day_Start() = 0;
    // 17:00: every character stops where it is.
    virtual void dayEnd() = 0;
    // The build smoke over the scene's selected slot; the field is busy until its end, which
    // brings the scene's building-complete dialog (`call_extendcomp`).
    virtual void call_CreatedSmork() = 0;
    // The build smoke is playing.
    virtual bool isSmorking() const = 0;
    // Lights every empty unlocked plot of every section; true when any is lit.
    virtual bool call_glossyMCs(int32_t sizeX, int32_t sizeY) = 0;
    // Takes the build-spot highlights off every section.
    virtual void stop_glossyMCs() = 0;
    // The rank-up clip over a slot, or over one of the seven unique facilities by its class
    // key; its end checks the scene's missions.
    virtual void call_RankupEffect(const ObjectContainer& slot) = 0;
    virtual void call_uniqueRankup(const std::string& key) = 0;
    // The unique facility of the key shows its look at the level.
    virtual void exchangeUniqueSkin(const std::string& key, int32_t lv) = 0;
    // A new prisoner (kind 1..12) or guard (kind 1..6) on a random open cell.
    virtual void addPrisoner(int32_t kind) = 0;
    virtual void addPolice(int32_t kind) = 0;
    virtual void removeAllPolice() = 0;
    // Stops the power plant's work effect.
    virtual void stopElectroEffect() = 0;
    // A riot's start and end: the characters riot, and stop.
    virtual void toBoudou() = 0;
    virtual void toBoudouEnd() = 0;
    // Refills the list of built slots of the nine sections, in slot order.
    virtual void searchNotBlankContainers() = 0;
    virtual const std::vector<ObjectContainer*>& getNotBlankContainers() const = 0;
    // A character stands inside the slot's 5 by 5 box.
    virtual bool checkPersonInRoom(const ObjectContainer& slot) const = 0;
    virtual void _remove() = 0;
};

}  // namespace zelko
