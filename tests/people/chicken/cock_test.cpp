#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/template/nine_sections.h"
#include "people/chicken/cock.h"
#include "people/pathfinding/walk_map.h"
#include "support/fakes/people/chicken/fake_cock_host.h"
#include "support/fakes/people/fake_idle_mediator.h"
#include "support/fakes/scripted_random.h"

namespace zelko::testing {
namespace {

constexpr CellPoint kHome{25, 52};

// A planned walk draws the period, the target's column and row, and the pace of its first
// step.
constexpr int kWalkDraws = 4;

// Draws for one walk; the pace takes the row's draw again.
std::vector<double> walkDraws(int32_t periodMs, CellPoint target) {
    return {ScriptedRandom::forInt(periodMs, Cock::kMinPeriodMs, Cock::kMaxPeriodMs),
            ScriptedRandom::forInt(target.x, 1, 26), ScriptedRandom::forInt(target.y, 48, 68)};
}

// The chicken in the field's people layer, placed with its top-left on its home cell and
// registered with a stand-in manager, as the field does it.
class Chicken : public ::testing::Test {
protected:
    test::NineSections nine;
    FakeCockHost host;
    FakeIdleMediator mediator;
    std::shared_ptr<rt::Container> layer = std::make_shared<rt::Container>();
    std::shared_ptr<Cock> cock;
    int draws = 0;

    void SetUp() override {
        nine.field->addChild(layer);
        mediator.map = buildWalkMap(nine.sheet->getFieldData());
        cock = std::make_shared<Cock>(host, *nine.sheet, 30, "cock");
        layer->addChild(cock);
        cock->x = kHome.x * 30 + cock->width() / 2;
        cock->y = kHome.y * 30 + cock->height() / 2;
        cock->_saveFirstPosition();
        cock->setMyMediator(&mediator);
        cock->setMapNode();
    }
    void script(std::vector<double> d) { nine.runtime.setRandom(std::make_unique<ScriptedRandom>(std::move(d), &draws)); }
    void tap() {
        const rt::Rect box = cock->getBounds(&nine.runtime.stage());
        nine.runtime.tapAt({box.x + box.width / 2, box.y + box.height / 2});
    }
    // Steps the chicken as the manager does until it stands still, and once more, which lets
    // go of the walked route.
    void walk() {
        for (int i = 0; i < 400 && cock->isMoving(); ++i) cock->move_next_loop();
        cock->move_next_loop();
    }
};

TEST_F(Chicken, StandsOnItsFirstFrameAtHomeAndTakesTaps) {
    EXPECT_EQ(cock->standardPoint(), kHome);
    auto* art = cock->findAs<rt::Clip>("art");
    ASSERT_NE(art, nullptr);
    nine.runtime.stepFrames(5);
    EXPECT_EQ(art->currentFrame(), 1);
    EXPECT_FALSE(art->isPlaying());
    EXPECT_TRUE(cock->mouseEnabled);
    EXPECT_FALSE(cock->isRandomWalk());
    EXPECT_FALSE(cock->walkTimerRunning());
}

// A tap that the app's tap test passes clucks; an idle chicken then starts walking, a
// walking one changes nothing else.
TEST_F(Chicken, ATapClucksAndStartsAnIdleChicken) {
    const struct {
        bool passes, walking;
        int sounds;
        bool walkingAfter;
        int draws;
    } rows[] = {
        {true, false, 1, true, kWalkDraws},
        {true, true, 1, true, 0},
        {false, false, 0, false, 0},
        {false, true, 0, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.passes << row.walking);
        cock->toFreeze();
        script(walkDraws(3000, {20, 60}));
        if (row.walking) cock->randomWalk();
        const double delay = cock->walkTimerDelay();
        host.sounds = 0;
        draws = 0;
        host.tapPasses = row.passes;
        tap();
        EXPECT_EQ(host.sounds, row.sounds);
        EXPECT_EQ(cock->isRandomWalk(), row.walkingAfter);
        EXPECT_EQ(draws, row.draws);
        if (row.walking) {
            EXPECT_EQ(cock->walkTimerDelay(), delay);
        }
    }
}

TEST_F(Chicken, AWalkGoesToThePenCellDrawnAndIsTriedAgainEachPeriod) {
    script(walkDraws(2000, {20, 60}));
    cock->onHalfHour();
    EXPECT_TRUE(cock->isRandomWalk());
    EXPECT_TRUE(cock->walkTimerRunning());
    EXPECT_EQ(cock->walkTimerDelay(), 2000);
    walk();
    EXPECT_EQ(cock->getMyPosition(), (CellPoint{20, 60}));

    // The next try draws a new period and a new cell; a half hour meanwhile changes nothing.
    script(walkDraws(700, {3, 49}));
    draws = 0;
    cock->onHalfHour();
    EXPECT_EQ(draws, 0);
    nine.runtime.advanceMs(1999);
    EXPECT_EQ(draws, 0);
    nine.runtime.advanceMs(1);
    EXPECT_EQ(draws, kWalkDraws);
    EXPECT_EQ(cock->walkTimerDelay(), 700);
    walk();
    EXPECT_EQ(cock->getMyPosition(), (CellPoint{3, 49}));
}

// The pen's rows end at the grid's last row, 68: the highest draw lands there.
TEST_F(Chicken, ThePensCornersLieInsideTheGrid) {
    ASSERT_EQ(nine.sheet->getFieldHeight(), 69);
    for (CellPoint corner : {CellPoint{26, 68}, CellPoint{1, 48}}) {
        script(walkDraws(500, corner));
        cock->toFreeze();
        cock->randomWalk();
        walk();
        EXPECT_EQ(cock->getMyPosition(), corner);
    }
    script({0.999999});
    cock->toFreeze();
    cock->randomWalk();
    walk();
    EXPECT_EQ(cock->getMyPosition(), (CellPoint{26, 68}));
}

// Below 19.2 frames a second no walk is planned; the one timer retries after 1 s, or 5 s
// while the app is suspended, and a tap or a half hour restarts it.
TEST_F(Chicken, ALowFrameRateOnlyRetries) {
    const struct {
        int32_t suspended;
        double retry;
    } rows[] = {{0, 1000}, {1, 5000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.suspended);
        cock->toFreeze();
        mediator.fps = 19;
        host.suspended = row.suspended;
        script(walkDraws(4000, {20, 60}));
        draws = 0;
        cock->onHalfHour();
        EXPECT_FALSE(cock->isRandomWalk());
        EXPECT_TRUE(cock->walkTimerRunning());
        EXPECT_EQ(cock->walkTimerDelay(), row.retry);
        EXPECT_EQ(draws, 0);

        // A tap just before the retry restarts the wait; the earlier timer is gone.
        nine.runtime.advanceMs(row.retry - 100);
        tap();
        EXPECT_GT(host.sounds, 0);
        mediator.fps = 24;
        nine.runtime.advanceMs(100);
        EXPECT_EQ(draws, 0);
        nine.runtime.advanceMs(row.retry - 100);
        EXPECT_TRUE(cock->isRandomWalk());
        EXPECT_EQ(cock->walkTimerDelay(), 4000);
    }
}

TEST_F(Chicken, TheFreezeStopsItUntilTheNextHalfHour) {
    script(walkDraws(1500, {20, 60}));
    cock->onHalfHour();
    cock->move_next_loop();
    cock->toFreeze();
    EXPECT_FALSE(cock->isRandomWalk());
    EXPECT_FALSE(cock->walkTimerRunning());
    EXPECT_FALSE(cock->finder()->haveList());
    draws = 0;
    nine.runtime.advanceMs(5000);
    EXPECT_EQ(draws, 0);
    script(walkDraws(2500, {20, 60}));
    cock->onHalfHour();
    EXPECT_TRUE(cock->isRandomWalk());
    EXPECT_EQ(cock->walkTimerDelay(), 2500);
}

// Torn down, the chicken's timer never calls it again.
TEST_F(Chicken, NoWalkAfterTheTeardown) {
    script(walkDraws(1000, {20, 60}));
    cock->onHalfHour();
    cock->_remove();
    draws = 0;
    nine.runtime.advanceMs(3000);
    EXPECT_EQ(draws, 0);
    cock->onHalfHour();
    EXPECT_EQ(draws, 0);
    layer->removeChild(cock.get());
    cock.reset();
    nine.runtime.advanceMs(3000);
}

}  // namespace
}  // namespace zelko::testing
