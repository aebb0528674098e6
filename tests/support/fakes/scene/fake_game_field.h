/*
 * Records the scene's calls and keeps just enough state to answer its questions: smoke, built and
 * occupied slots, and the last orders. The set-up must come first, because it stores the scene
 * that the two callbacks, for the route cache and for the end of the smoke, report to. A test
 * fills the slots and the occupied set itself; the list of built slots is derived from them by a
 * search.
 */
#pragma once
#include <set>
#include <vector>

#include "field/objects/object_container.h"
#include "platform/display/shape.h"
#include "scene/clock/day_night_observer.h"
#include "scene/clock/quick_mode_observer.h"
#include "scene/game/game_field.h"
#include "scene/game/game_scene.h"
#include "scene/game/order_observer.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// The field container: 84 by 69 cells of 30 points; logs as "field.<operation>". Its set-up
// registers it with the scene's day/night, order and quick-mode lists, as the real one does;
// `reportRouteCache` plays the people manager finishing its route cache.
class FakeGameField final : public GameField, public DayNightObserver, public OrderObserver, public QuickModeObserver {
public:
    explicit FakeGameField(CallLog& log) : log_(log) {
        auto area = std::make_shared<rt::Shape>();
        area->graphics.beginFill(0x556B4F);
        // The filled box gives the otherwise empty container an extent of 2520 by 2070 points.
        area->graphics.drawRect(0, 0, 84 * 30, 69 * 30);
        addChild(area);
    }
    void _init(Main&, GameScene& s, TimeKeeper&) override {
        scene = &s;
        s.addDayNightObserver(*this);
        s.addOrderObserver(*this);
        s.addQuickModeObserver(*this);
        log_.add("field._init");
    }
    void reportRouteCache() {
        // Needs _init to have run, as the scene is null before it.
        scene->completeConstruct();
        scene->cacheEnd();
    }
    void visibleCheck() override { log_.add("field.visibleCheck"); }
    void onAfterCloseResult() override { log_.add("field.onAfterCloseResult"); }
    void _start() override { log_.add("field._start"); }
    void notify_day_Start() override { log_.add("field.notify_day_Start"); }
    void dayEnd() override { log_.add("field.dayEnd"); }
    void call_CreatedSmork() override {
        // Stays set until endSmoke, so a test decides how long the smoke lasts.
        smoking = true;
        log_.add("field.call_CreatedSmork");
    }
    // The smoke's last frame, as the real clip reports it.
    void endSmoke() {
        // Cleared before the callback, so anything it reaches that asks isSmorking already gets
        // false.
        smoking = false;
        scene->call_extendcomp();
    }
    bool isSmorking() const override { return smoking; }
    bool call_glossyMCs(int32_t, int32_t) override {
        log_.add("field.call_glossyMCs");
        // The answer is the test's setting and does not depend on the two arguments.
        return freePlots;
    }
    void stop_glossyMCs() override { log_.add("field.stop_glossyMCs"); }
    void call_RankupEffect(const ObjectContainer&) override { log_.add("field.call_RankupEffect"); }
    void call_uniqueRankup(const std::string& key) override { log_.add("field.call_uniqueRankup:" + key); }
    void exchangeUniqueSkin(const std::string& key, int32_t lv) override {
        log_.add("field.exchangeUniqueSkin:" + key + ":" + std::to_string(lv));
    }
    // Only the kind is kept: no character is made and, unlike removeAllPolice, nothing is logged.
    void addPrisoner(int32_t kind) override { prisoners.push_back(kind); }
    void addPolice(int32_t kind) override { police.push_back(kind); }
    void removeAllPolice() override {
        police.clear();
        log_.add("field.removeAllPolice");
    }
    void stopElectroEffect() override { log_.add("field.stopElectroEffect"); }
    void toBoudou() override { log_.add("field.toBoudou"); }
    void toBoudouEnd() override { log_.add("field.toBoudouEnd"); }
    // The built ones of `slots`, in order.
    void searchNotBlankContainers() override {
        log_.add("field.searchNotBlankContainers");
        // Starting afresh keeps repeated searches from listing a slot twice and drops those that
        // have become blank.
        built.clear();
        for (ObjectContainer* s : slots)
            if (!s->isBlank()) built.push_back(s);
    }
    // Empty before the first search, and the returned reference shows the new content after each
    // later one.
    const std::vector<ObjectContainer*>& getNotBlankContainers() const override { return built; }
    // Slots are matched by address, not by content.
    bool checkPersonInRoom(const ObjectContainer& slot) const override { return occupied.count(&slot) > 0; }
    void _remove() override { log_.add("field._remove"); }
    void updateDayOrNight(bool night) override { log_.add(night ? "field.night" : "field.day"); }
    void orderUpdate(GameScene& s) override {
        // Both orders are read from the scene at this moment; a later change there shows only
        // after the next update.
        food = s.getFoodOrder();
        work = s.getWorkOrder();
        log_.add("field.orderUpdate");
    }
    void quickModeUpdate(bool q) override {
        quick = q;
        log_.add("field.quickModeUpdate");
    }

private:
    CallLog& log_;

public:
    GameScene* scene = nullptr;
    bool smoking = false, quick = false, freePlots = true;
    // Both stay at -1 until the first orderUpdate.
    int32_t food = -1, work = -1;
    std::vector<int32_t> prisoners, police;
    // The build slots of the sections, and those a character stands in.
    std::vector<ObjectContainer*> slots, built;
    std::set<const ObjectContainer*> occupied;
};

}  // namespace zelko::testing
