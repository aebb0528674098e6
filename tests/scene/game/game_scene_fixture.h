#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main/main_fixture.h"
#include "data/state/savedata.h"
#include "platform/events/event.h"
#include "platform/runtime/runtime.h"
#include "scene/clips/scene_chapters.h"
#include "scene/clock/time_keeper.h"
#include "scene/game/game_scene_entry.h"
#include "support/fakes/scene/fake_scene_parts.h"
#include "support/fakes/scene/recording_scene.h"
#include "support/fakes/scripted_random.h"

namespace zelko::testing {

// The entry object started on the title, then switched to the game scene made of recording
// fakes through the scene factory, as the desktop will make the real one.
class GameSceneTest : public MainTest {
protected:
    CallLog log;
    std::unique_ptr<FakeSceneParts> parts;
    std::shared_ptr<RecordingScene> scene;
    // Runs on the parts before each scene is made from them.
    std::function<void(FakeSceneParts&)> onParts;

    // The game screen behind the loading gate, not yet started. Every tutorial scenario
    // counts as done; tests of the tutorials say which are due.
    RecordingScene& open(bool withTutorial = true) {
        if (!main) {
            start();
            untilStarted();
        }
        parts = std::make_unique<FakeSceneParts>(log, withTutorial);
        if (onParts) onParts(*parts);
        main->gameSceneFactory = [this](Main& m) {
            scene = GameScene::create<RecordingScene>(m, *parts, log);
            parts->holdBy(*scene);
            return std::make_unique<GameSceneEntry>(scene);
        };
        main->toGame();
        if (parts->tutorial)
            parts->tutorial->done = {"BUILD", "PRISONER", "EMPLOYEE", "HOSOKU", "ORDER", "PLAN",
                                     "AFTER", "DAY", "DAYEND"};
        return *scene;
    }
    // The field reports its route cache and the gate starts the scene.
    void startScene() {
        parts->field->reportRouteCache();
        untilStarted();
    }
    // Opened, started, and the standby intro played to its end.
    RecordingScene& toStandby(bool withTutorial = true) {
        open(withTutorial);
        startScene();
        endIntro();
        return *scene;
    }
    void endIntro() {
        for (int i = 0; i < 200 && scene->chapters().standbyStart().visible; ++i) runtime->stepFrames(1);
    }
    // A prison that can start a day: prisoners, guards and money.
    void stock(int32_t prisoners = 3, int32_t guards = 1, double money = 10000) {
        main->_save->setPrisoner(1, prisoners);
        main->_save->setKanshu(1, guards);
        main->_save->setMoney(money);
    }
    // The night's standby button and the plan decided, as the plan screen does it.
    void decide(int32_t food = 1, int32_t work = 1) {
        scene->onStandbyBtn();
        ASSERT_EQ(scene->myThread(), parts->plan.get());
        scene->decideDailyPlan(food, work);
        parts->plan->finalize();
    }
    void startDay() {
        toStandby();
        stock();
        decide();
        endDayStartClip();
    }
    void endDayStartClip() {
        for (int i = 0; i < 200 && scene->chapters().dayStart().visible; ++i) runtime->stepFrames(1);
    }
    // A riot planned for h:m (day 3, the capacity overflowing so that the chance is high).
    void planRiot(int32_t h, int32_t m) {
        toStandby();
        stock(3, 1, 10000);
        main->_save->setDays(3);
        ASSERT_TRUE(scene->isCapacityOverflow());
        runtime->setRandom(std::make_unique<ScriptedRandom>(
            std::vector<double>{0.0, ScriptedRandom::forInt(h, 9, 10), ScriptedRandom::forInt(m / 30, 0, 1)}));
        decide();
        ASSERT_TRUE(scene->riotPlan().planned);
        endDayStartClip();
    }
    // Clock ticks without frames, until the clock shows h:m (or a bound is reached).
    void tickUntil(int32_t h, int32_t m) {
        TimeKeeper& k = *scene->timeKeeper();
        const rt::Event frame(rt::kEnterFrame);
        for (int i = 0; i < 20000 && !(k.getHour() == h && k.getMinute() == m); ++i) k.main_loop(frame);
        ASSERT_EQ(k.getHour() * 100 + k.getMinute(), h * 100 + m);
    }
    // The calls logged since the last take, then cleared.
    std::vector<std::string> take() {
        std::vector<std::string> c = log.calls;
        log.clear();
        return c;
    }
    // Only the calls that start with one of the prefixes.
    std::vector<std::string> only(std::vector<std::string> calls, const std::vector<std::string>& prefixes) {
        std::vector<std::string> kept;
        for (auto& c : calls)
            for (const auto& p : prefixes)
                if (c.rfind(p, 0) == 0) {
                    kept.push_back(c);
                    break;
                }
        return kept;
    }
};

}  // namespace zelko::testing
