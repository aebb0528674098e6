#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main/main_fixture.h"
#include "data/state/savedata.h"
#include "field/container/field_container.h"
#include "field/objects/object_container.h"
#include "field/template/field_templete.h"
#include "game/game_screen_parts.h"
#include "scene/clips/scene_chapters.h"
#include "scene/clock/time_keeper.h"
#include "scene/game/game_scene_entry.h"

namespace zelko::testing {

// The entry object switched to the game screen of the real parts and the real field, as the
// desktop program makes it, started behind the loading gate.
class GameScreenTest : public MainTest {
protected:
    GameScene* scene = nullptr;

    // A launch (the next one when the app ran already); `prepare` runs on the store before the
    // screen is made, and by default marks every tutorial done.
    void open(const std::function<void(Main&)>& prepare = {}) {
        if (main) restart();
        else start();
        untilStarted();
        if (prepare) prepare(*main);
        else main->storeInt("tutorial_compFlg", 1);
        main->gameSceneFactory = &GameSceneEntry::make<GameScreenParts>;
        main->toGame();
        frames(2000, [this] { return !main->gateRunning(); });
        ASSERT_FALSE(main->gateRunning()) << "the route cache never completed";
        scene = &dynamic_cast<GameSceneEntry&>(*main->gameScene).scene();
    }
    // Opened and the standby intro played.
    void toStandby(const std::function<void(Main&)>& prepare = {}) {
        open(prepare);
        frames(400, [this] { return !scene->chapters().standbyStart().visible; });
    }
    // A day started with prisoners, guards and money, past its day-start clip.
    void startDay(int32_t prisoners = 3, int32_t guards = 1) {
        toStandby();
        beginDay(prisoners, guards);
    }
    // From the standby: prisoners and guards of kind 1 and money held, the plan decided, and
    // the day past its day-start clip.
    void beginDay(int32_t prisoners, int32_t guards) {
        main->_save->setPrisoner(1, prisoners);
        main->_save->setKanshu(1, guards);
        main->_save->setMoney(1e8);
        scene->decideDailyPlan(1, 1);
        frames(400, [this] { return !scene->chapters().dayStart().visible; });
    }
    // Up to `most` frames, until `done` holds.
    template <class Done>
    void frames(int most, Done done) {
        for (int i = 0; i < most && !done(); ++i) runtime->stepFrames(1);
    }

    FieldContainer& field() const { return dynamic_cast<FieldContainer&>(scene->field()); }
    // The build slots of the field, sections 1 to 9 in slot order.
    std::vector<ObjectContainer*> slots() const {
        std::vector<ObjectContainer*> all;
        for (FieldTemplete* section : field().getFieldArray())
            for (const auto& holder : section->getMyObjects())
                if (auto* slot = dynamic_cast<ObjectContainer*>(holder.get())) all.push_back(slot);
        return all;
    }
    // The first unlocked plot with nothing built on it.
    ObjectContainer& freePlot() const {
        for (ObjectContainer* s : slots())
            if (s->isBlank() && s->getLv() >= 1) return *s;
        throw std::runtime_error("no free plot");
    }
    // The first free plot, built with the room; it saves.
    ObjectContainer& build(const std::string& classKey, int32_t level = 1) {
        ObjectContainer& plot = freePlot();
        plot.exChangeObject(classKey, level);
        return plot;
    }
    bool shown(const std::string& path) const { return runtime->visible(path); }
    // A player's tap on the control at `path`, then `settle` frames.
    void tapAndSettle(const std::string& path, int settle = 40) {
        ASSERT_TRUE(runtime->tap(path)) << path;
        runtime->stepFrames(settle);
    }
};

}  // namespace zelko::testing
