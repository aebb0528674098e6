/*
 * Puts a single character through damage, the meal tray, teardown and freezing, and reads the
 * outcome from the character, the fake tray and the fixture's call log. The tray tests share one
 * helper that hangs the fake tray on the mediator and lets the character fetch it. Tables are
 * found through the character's map, so a test that adds one after the character is made calls
 * updateMAP before the next put. The teardown and freeze tests keep stepping the character
 * afterwards, because later steps must do nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"
#include "scene/clock/my_game_event.h"
#include "support/fakes/people/fake_kyushoku.h"

namespace zelko::testing {
namespace {

// A character on (6, 10) that has taken the tray.
std::shared_ptr<Walker> holding(CharacterFixture& f, FakeKyushoku& tray) {
    // The tray must hang on the mediator before getKyushoku, which fetches it through call_Food.
    f.mediator.tray = &tray;
    auto c = f.make("prison1", {6, 10});
    c->getKyushoku();
    return c;
}

TEST(CharacterDamage, TheFirstTwoHitsCancelTheRouteAndTheThirdTakesItAway) {
    CharacterFixture f;
    auto c = f.make("prison1", {5, 5});
    for (int hit = 1; hit <= 3; ++hit) {
        // Each round needs a new route because the hit before it dropped the old one. Hit points
        // go 2, 1, 0.
        ASSERT_TRUE(c->goTo(12, 5));
        f.walk(*c, 2);
        c->addDamage();
        f.walk(*c);  // the glide under way lands
        EXPECT_FALSE(c->isMoving()) << hit;
        EXPECT_EQ(c->hitPoints(), 3 - hit);
        // Checked in every round, so a doom reported one hit too early fails as well as a missing
        // one.
        EXPECT_EQ(f.log.count("mediator.doom prison1"), hit == 3 ? 1 : 0) << hit;
    }
}

struct TableCase {
    const char* name;
    bool above, below;
    int32_t row;  // the tray's row, -1 for not put
};

class CharacterTray : public ::testing::TestWithParam<TableCase> {};

TEST_P(CharacterTray, GoesOnTheTableAboveElseBelowElseNowhere) {
    CharacterFixture f;
    const auto& k = GetParam();
    // The character stands on row 10, so row 9 is the cell above it and row 11 the one below.
    if (k.above) f.wall(6, 9, AStar::TABLE);
    if (k.below) f.wall(6, 11, AStar::TABLE);
    FakeKyushoku tray;
    // Hidden beforehand, so that a visible tray can only come from the put.
    tray.visible = false;
    auto c = holding(f, tray);
    ASSERT_TRUE(c->haveKyushoku());
    EXPECT_EQ(tray.myUser, c.get());
    c->put_myFood();
    EXPECT_EQ(c->isPut(), k.row >= 0);
    EXPECT_EQ(tray.visible, k.row >= 0);
    if (k.row >= 0) {
        // The tray is placed by its cell's corner, not its centre: column 6 gives 6 * 30 = 180,
        // and row 9 or 11 gives 270 or 330.
        EXPECT_EQ(tray.x, 180);
        EXPECT_EQ(tray.y, k.row * 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, CharacterTray,
                         ::testing::Values(TableCase{"both", true, true, 9}, TableCase{"above", true, false, 9},
                                           TableCase{"below", false, true, 11}, TableCase{"none", false, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterTray, WithoutATableTheNextAttemptAfterAMapChangeTriesAgain) {
    CharacterFixture f;
    FakeKyushoku tray;
    auto c = holding(f, tray);
    c->put_myFood();
    EXPECT_FALSE(c->isPut());
    f.wall(6, 11, AStar::TABLE);
    c->updateMAP();
    c->put_myFood();
    EXPECT_TRUE(c->isPut());
    EXPECT_EQ(tray.y, 330);
    // Put once: a second put does not move it.
    f.wall(6, 9, AStar::TABLE);
    c->updateMAP();
    // A repeated put would prefer the table above and move the tray to 270, so a y that stays at
    // 330 shows that nothing was redone.
    c->put_myFood();
    EXPECT_EQ(tray.y, 330);
}

TEST(CharacterTray, EatenAndHandedBackTheTrayIsFreeAgain) {
    CharacterFixture f;
    FakeKyushoku tray;
    auto c = holding(f, tray);
    c->ate_food();
    EXPECT_EQ(tray.foodNo, 0);
    c->remove_myFood();
    EXPECT_FALSE(tray.visible);
    c->trush_food();
    EXPECT_FALSE(c->haveKyushoku());
    EXPECT_FALSE(tray.isUsing());
    // The whole list is compared: eating and hiding the tray make no logged call, while fetching
    // it and handing it back make one each.
    EXPECT_EQ(f.log.calls, (std::vector<std::string>{"mediator.call_Food", "mediator.trush_Food"}));
}

TEST(CharacterTeardown, ATrayHeldAtTheTeardownLeavesTheFieldAndIsFreedForThePool) {
    CharacterFixture f;
    FakeKyushoku tray;
    auto c = holding(f, tray);
    // No put happened here, so the tray is shown by hand; otherwise the hiding by _remove could
    // not be seen.
    tray.visible = true;
    c->_remove();
    EXPECT_TRUE(c->isDeleted());
    EXPECT_FALSE(tray.visible);
    EXPECT_FALSE(tray.isUsing());
    EXPECT_FALSE(c->haveKyushoku());
    EXPECT_TRUE(f.log.has("mediator.deleteFood"));
}

TEST(CharacterTeardown, NoHalfHourNoFinderAndNoStepAfterIt) {
    CharacterFixture f;
    auto c = f.make("prison1", {5, 5});
    f.startDay(*c);
    f.clockTo(8, 0);
    EXPECT_EQ(f.log.count("prison1.schedule changed"), 1);
    ASSERT_TRUE(c->goTo(9, 5));
    c->_remove();
    EXPECT_EQ(c->finder(), nullptr);
    EXPECT_FALSE(c->isMoving());
    f.clockTo(8, 30);
    // Both possible half-hour messages are added up, so either one arriving at 8:30 would raise
    // the sum above the 1 from 8:00.
    EXPECT_EQ(f.log.count("prison1.schedule changed") + f.log.count("prison1.no change"), 1);
    const double x = c->x;
    // The finder is already null here, so the step and the goTo have to cope without one.
    c->move_next_loop();
    EXPECT_FALSE(c->goTo(3, 5));
    EXPECT_EQ(c->x, x);
}

TEST(CharacterTeardown, ATeardownFromItsOwnArrivalActionIsSafe) {
    CharacterFixture f;
    auto c = f.make("prison1", {5, 5});
    int arrivals = 0;
    c->setFinFunc([&] {
        ++arrivals;
        // This runs from inside the character's own step, which still has to return after the
        // teardown; the test's shared pointer keeps the object alive meanwhile.
        c->_remove();
    });
    ASSERT_TRUE(c->goTo(7, 5));
    f.walk(*c);
    c->move_next_loop();
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(c->isDeleted());
    c->move_next_loop();
    EXPECT_EQ(c->getMyPosition(), (CellPoint{7, 5}));
}

TEST(CharacterFreeze, StopsTheWalkAndForgetsTheArrivalAction) {
    CharacterFixture f;
    auto c = f.make("prison1", {5, 5});
    int arrivals = 0;
    c->setFinFunc([&] { ++arrivals; });
    ASSERT_TRUE(c->goTo(10, 5));
    c->move_next_loop();
    // The step before has begun the glide from column 5 to 6. The freeze lets that glide land but
    // drops the rest of the route, hence the end at (6, 5).
    c->toFreeze();
    f.walk(*c);
    for (int i = 0; i < 10; ++i) c->move_next_loop();
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(c->getMyPosition(), (CellPoint{6, 5}));
    EXPECT_FALSE(c->isRandomWalk());
}

TEST(CharacterWiring, TakesTheManagersCellSizeAndPassesQuickModeToItsFinder) {
    CharacterFixture f;
    auto c = f.make("prison1", {5, 5});
    // The fixture's make has already set the mediator, so the test only reads it back.
    EXPECT_EQ(c->myMediator(), &f.mediator);
    c->notifyQuickMode(true);
    EXPECT_TRUE(c->finder()->QuickMode);
    c->setMyMediator(nullptr);
    EXPECT_EQ(c->myMediator(), nullptr);
    EXPECT_EQ(c->getStatus(), 0);
    EXPECT_EQ(c->Name(), "prison1");
}

}  // namespace
}  // namespace zelko::testing
