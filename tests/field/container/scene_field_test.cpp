/*
 * Runs a real FieldContainer inside the game scene, while the people layer, the people manager and
 * the other screen parts are fakes. open() builds the field with makers for those fakes and lets
 * the entry object create the scene around it. After that a test has to call RouteCacheComplete()
 * and untilStarted(), because the scene waits for the field's route cache before it runs. The
 * fakes write to one shared CallLog, which is how the tests check the order of calls across
 * objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/bit_map_masta.h"
#include "app/main/main_fixture.h"
#include "data/state/savedata.h"
#include "field/container/field_container.h"
#include "field_fixture.h"
#include "platform/display/bitmap.h"
#include "scene/game/game_scene_entry.h"
#include "support/fakes/scene/fake_scene_parts.h"

namespace zelko::testing {
namespace {

// The screen's parts as fakes, but the field is a real field container.
class FieldParts final : public GameSceneParts {
public:
    // The fakes are held by reference, so they must outlive this object. The field is shared, so
    // scene and test act on the same instance.
    FieldParts(FakeSceneParts& fakes, std::shared_ptr<FieldContainer> field) : fakes(fakes), field(std::move(field)) {}

    // Returns the container built beforehand instead of making one; the scene argument is not
    // needed.
    std::shared_ptr<GameField> createField(GameScene&) override { return field; }
    std::shared_ptr<Header> createHeader(GameScene& scene) override { return fakes.createHeader(scene); }
    std::shared_ptr<Footer> createFooter(GameScene& scene) override { return fakes.createFooter(scene); }
    std::shared_ptr<NichijoMC> createTicker(GameScene& scene) override { return fakes.createTicker(scene); }
    std::shared_ptr<Menu_pop> createMenu(GameScene& scene) override { return fakes.createMenu(scene); }
    std::shared_ptr<Status_pop> createStatus(GameScene& scene) override { return fakes.createStatus(scene); }
    std::shared_ptr<DailyOrder> createDailyOrder(GameScene& scene) override { return fakes.createDailyOrder(scene); }
    std::shared_ptr<Result_pop> createResult(GameScene& scene) override { return fakes.createResult(scene); }
    std::shared_ptr<Mission_pop> createMissionList(GameScene& scene) override { return fakes.createMissionList(scene); }
    std::shared_ptr<Help_pop> createHelp(GameScene& scene) override { return fakes.createHelp(scene); }
    std::shared_ptr<Manual_pop> createManual(GameScene& scene) override { return fakes.createManual(scene); }
    std::shared_ptr<Complete_pop> createComplete(GameScene& scene) override { return fakes.createComplete(scene); }
    std::shared_ptr<Extended_pop> createExtended(GameScene& scene) override { return fakes.createExtended(scene); }
    std::shared_ptr<TalkyMC> createTalky(GameScene& scene) override { return fakes.createTalky(scene); }
    std::shared_ptr<SimpleDialog_pop> createSimpleDialog(GameScene& scene) override { return fakes.createSimpleDialog(scene); }
    std::shared_ptr<Levelup_pop> createLevelup(GameScene& scene) override { return fakes.createLevelup(scene); }
    std::shared_ptr<Setting_pop> createSetting(GameScene& scene) override { return fakes.createSetting(scene); }
    std::shared_ptr<Tutorial_pop> createTutorial(GameScene& scene) override { return fakes.createTutorial(scene); }

    FakeSceneParts& fakes;
    std::shared_ptr<FieldContainer> field;
};

// The game scene of the entry object with the field container in its zoom layer.
class SceneFieldTest : public MainTest {
protected:
    CallLog log;
    // parts refers to *fakes, and both fakes and people write to log. Members are destroyed in
    // reverse order, so keep log first and fakes before parts.
    std::unique_ptr<FakeSceneParts> fakes;
    std::unique_ptr<FieldParts> parts;
    std::shared_ptr<FieldContainer> field;
    std::shared_ptr<GameScene> scene;
    // Borrowed pointers, filled in when the makers run in open() and null until then. The shared
    // pointers the makers return own the objects.
    FakeHumanContainer* people = nullptr;
    FakeHumanMediator* manager = nullptr;

    void TearDown() override {
        // Gives up the test's own share of the scene first, so that it does not keep the scene
        // alive through the base teardown.
        scene.reset();
        MainTest::TearDown();
    }

    // Returns when the scene exists, not when it is running: the route cache has not been reported
    // yet, so each test decides when the start may go on.
    GameScene& open() {
        start();
        untilStarted();
        FieldContainer::Sections sections;
        // Section numbers run from 1 to 9 and the array from 0 to 8, so section 5 sits at index 4.
        for (int n = 1; n <= 9; ++n)
            sections[static_cast<size_t>(n - 1)] =
                std::make_shared<FixtureSection>(n, log, test::sectionArt(), SlotHolderMaker{});
        FieldPeopleMakers makers;
        // Keeps a raw pointer before giving the object away, so that a test can look into the fake
        // that the container uses.
        makers.manager = [this](int32_t, FieldSheet&, TimeKeeper&, PeopleField&) {
            auto m = std::make_shared<FakeHumanMediator>(log);
            manager = m.get();
            return m;
        };
        makers.layer = [this](Main* m, int32_t, FieldSheet&, TimeKeeper&) {
            EXPECT_EQ(m, main.get());
            auto p = std::make_shared<FakeHumanContainer>(log);
            people = p.get();
            return p;
        };
        field = std::make_shared<FieldContainer>(sections, makers);
        fakes = std::make_unique<FakeSceneParts>(log, false);
        parts = std::make_unique<FieldParts>(*fakes, field);
        // Has to be set, with fakes and parts ready, before toGame(), which runs it. It also
        // stores the scene that open() dereferences at the end.
        main->gameSceneFactory = [this](Main& m) {
            scene = GameScene::create(m, *parts);
            fakes->holdBy(*scene);
            return std::make_unique<GameSceneEntry>(scene);
        };
        main->toGame();
        return *scene;
    }
};

// The scene starts only once the field reports its route cache, and its first night clears
// and hides the people.
TEST_F(SceneFieldTest, TheSceneSetsTheFieldUpAndStartsAtNightOnItsRouteCache) {
    open();
    EXPECT_EQ(runtime->find("main.game.zoomContainer.Fields"), field.get());
    EXPECT_TRUE(log.has("mediator.setHumanContainer"));
    // Ten frames pass without the route cache report, and the scene must still be waiting. Time
    // alone may not start it.
    for (int i = 0; i < 10; ++i) runtime->stepFrames(1);
    EXPECT_FALSE(scene->isConstructFinished());
    // Drops the calls made while setting up, so that the counts below cover the start alone.
    log.clear();
    field->RouteCacheComplete();
    untilStarted();
    EXPECT_TRUE(scene->isNight());
    EXPECT_EQ(log.count("mediator.dayEnd"), 1);
    EXPECT_EQ(log.count("mediator.toInvisible"), 1);
}

// The plan reaches the field and then the manager; the day start places the people on the
// field before they are shown and sent to their jails.
TEST_F(SceneFieldTest, TheDayStartPlacesThePeopleOnTheField) {
    open();
    field->RouteCacheComplete();
    untilStarted();
    // These counts come back below: setPrisoner(1, 3) must yield three entries in
    // people->prisoners and setKanshu(1, 1) one in people->police.
    main->_save->setPrisoner(1, 3);
    main->_save->setKanshu(1, 1);
    main->_save->setMoney(10000);
    log.clear();
    scene->decideDailyPlan(2, 3);
    EXPECT_EQ(field->dailyFood(), 2);
    EXPECT_EQ(field->dailyWork(), 3);
    EXPECT_EQ(people->prisoners.size(), 3u);
    EXPECT_EQ(people->police.size(), 1u);
    const std::vector<std::string> order{"mediator.orderUpdate", "people.addPrisoner", "people.removeAllPolice",
                                         "people.addPolice",     "mediator._start",    "people._start",
                                         "people.notify_day_Start"};
    // Compares neighbours only, so other calls may come between them, yet the chain still fixes
    // the whole order.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(log.indexOf(order[i - 1]), log.indexOf(order[i])) << order[i - 1] << " before " << order[i];
    // The first night's dayEnd was cleared from the log with the rest, so this says that the day
    // start itself ends no day.
    EXPECT_EQ(log.count("mediator.dayEnd"), 0);
}

// A collected coin is the scene's coin income; the pick-up counter shows the day's meal.
TEST_F(SceneFieldTest, CoinsAndTheCounterGoThroughTheScene) {
    open();
    field->RouteCacheComplete();
    untilStarted();
    main->_save->setMoney(10000);
    scene->decideDailyPlan(2, 3);
    ASSERT_NE(field->stockPicture(), nullptr);
    EXPECT_EQ(field->stockPicture()->bitmapData(), BitMapMasta::getInstance().getMiniFoodImg(2));

    // After min_wait calls of the minute loop the first coin is expected, which is what lets
    // coinPool()[0] be read below.
    for (int i = 0; i < FieldContainer::min_wait; ++i) field->minute_loop();
    // Read after the plan was decided, so whatever the plan did to the money does not enter the
    // comparison.
    const double before = main->_save->money();
    field->touchedCoin(*field->coinPool()[0]);
    // Income is rounded up to a whole number: a coin value of 12.2 would add 13.
    EXPECT_EQ(main->_save->money(), before + std::ceil(main->_save->getCoinValue()));
    EXPECT_EQ(scene->status()._coins_num, 1);
}

}  // namespace
}  // namespace zelko::testing
