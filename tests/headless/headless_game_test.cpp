/*
 * Runs the game without a screen and checks what its wrapper reports: that the store outlives
 * quits and kills, that a restart tells of a save that failed, and that the clock and field come
 * from the game scene. The fixture owns the runtime, the services and a temporary directory; the
 * tests start the game, step frames and read values back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main/main.h"
#include "data/state/savedata.h"
#include "data/store/my_file_object.h"
#include "data/store/store_process.h"
#include "headless/headless_game.h"
#include "platform/base/trace.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/sound/sound_system.h"
#include "platform/storage/temp_dir.h"
#include "platform/value/value_json.h"
#include "scene/game/game_scene_entry.h"
#include "services/offline/offline_services.h"
#include "support/fakes/scene/fake_scene_parts.h"

namespace zelko {
namespace {

class HeadlessGameTest : public ::testing::Test {
protected:
    rt::testing::TempDir tmp;
    rt::HeadlessRuntime runtime{42};
    rt::SoundSystem sound;
    OfflineServices services;
    // Declared last, so it is destroyed before the runtime, services and directory it was built
    // on.
    HeadlessGame game{runtime, services, tmp.path(), 42, {}};

    void SetUp() override {
        rt::setTraceSink([](std::string_view) {});
    }
    void TearDown() override {
        game.stop();
        rt::setTraceSink({});
    }
    // Gives the value as JSON, so a whole number reads as "4321.0"; a value not stored gives
    // "none".
    std::string money() { return game.stored("money") ? rt::valueToJson(*game.stored("money")) : "none"; }
};

TEST_F(HeadlessGameTest, StartsOnAPreparedStoreAndKeepsItAcrossQuitsAndKills) {
    game.start(rt::valueFromJson(R"({"money": 4321, "days": 3, "tutorial_compFlg": 1})").asObject());
    EXPECT_EQ(money(), "4321.0");
    runtime.stepFrames(24);
    // A new launch may reuse the old one's memory, so its end is told by the old object's lifetime.
    std::weak_ptr<rt::DisplayObject> first = game.main()->weak_from_this();

    // An empty string means no complaint; false quits the game first and true kills it.
    EXPECT_EQ(game.restart(false), "");
    runtime.stepFrames(24);
    EXPECT_EQ(game.restart(true), "");
    runtime.stepFrames(24);
    EXPECT_TRUE(first.expired());
    EXPECT_NE(game.main(), nullptr);
    EXPECT_EQ(money(), "4321.0");
    EXPECT_EQ(rt::valueToJson(*game.stored("days")), "3.0");
    // One entry object on the stage, and frames running after the kill in the background.
    EXPECT_EQ(runtime.stage().numChildren(), 1);
    EXPECT_EQ(runtime.frameRate(), 24);
    EXPECT_EQ(game.seed(), 42u);
}

TEST_F(HeadlessGameTest, ARestartTellsOfAStoreThatDidNotKeepTheLastSave) {
    game.start();
    runtime.stepFrames(24);
    game.main()->so->data.set("money", 7);
    // Files and objects are both set to fail, whatever the name, before the quit, so that neither
    // can keep the 7.
    game.storeProcess().files().faults().failWrite(rt::StorageFaults::kAnyName);
    game.storeProcess().objects().faults().failWrite(rt::StorageFaults::kAnyName);
    const std::string said = game.restart(false);
    EXPECT_EQ(said.rfind("after a quit the store did not reopen to the state last saved: ", 0), 0u) << said;
    EXPECT_NE(game.main(), nullptr);
}

TEST_F(HeadlessGameTest, TheClockAndTheFieldAreTheGameScenes) {
    game.start();
    EXPECT_FALSE(game.gameClock());
    EXPECT_EQ(game.field().node, nullptr);

    testing::CallLog log;
    testing::FakeSceneParts parts(log);
    // Set before toGame, so the scene is built from parts this test can compare against.
    game.main()->gameSceneFactory = [&](Main& m) {
        auto scene = GameScene::create(m, parts);
        parts.holdBy(*scene);
        return std::make_unique<GameSceneEntry>(scene);
    };
    game.main()->toGame();
    // The scene comes some frames after the call, so frames are stepped until it is there, at most
    // 100.
    for (int i = 0; i < 100 && !game.main()->gameScene; ++i) runtime.stepFrames(1);
    game.main()->_save->setDays(5);
    const auto clock = game.gameClock();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->day, 5);
    const rt::PlayField field = game.field();
    EXPECT_EQ(field.node, parts.field.get());
    EXPECT_EQ(field.columns, 84);
    EXPECT_EQ(field.rows, 69);
    EXPECT_EQ(field.cellSize, 30);
    game.stop();  // before the parts go
}

}  // namespace
}  // namespace zelko
