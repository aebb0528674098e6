/*
 * Walks prisoners through a riot and checks their goals, escapes, hits, revival, picture and blood
 * clip. The walking tests switch the riot on, queue random draws with f.draws and then step
 * move_next_loop, so the wander goal is known beforehand. Results are read from the prisoner
 * itself and from f.log, where mediator calls stand as text. Cells have to be set before
 * refreshMap, and draws queued before the step that uses them.
 */
#include <gtest/gtest.h>

#include "app/assets/bit_map_masta.h"
#include "people/prisoner/blood.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "prisoner_fixture.h"

namespace zelko::testing {
namespace {

// Gives the draw that makes a pick from -3 to 3 come out as d, so the tests can speak in cells.
double offset(int32_t d) { return ScriptedRandom::forInt(d, -3, 3); }

TEST(PrisonerRiot, TheRiotWanderDrawsACellWithinThreeAndKeepsItOnTheField) {
    struct Case {
        CellPoint at;
        int32_t dx, dy;
        CellPoint goal;
    };
    // At the edges the goal is pulled back onto the field: 1 - 3 = -2 becomes 1, 81 + 3 = 84
    // becomes 83 and 66 + 3 = 69 becomes 68. From (20, 20) the steps -2 and -3 give (18, 17)
    // unaltered.
    const Case cases[] = {
        {{1, 10}, -3, 2, {1, 12}},
        {{81, 66}, 3, 3, {83, 68}},
        {{20, 20}, -2, -3, {18, 17}},
    };
    for (const Case& c : cases) {
        PrisonerFixture f;
        auto p = f.make("prison1", c.at);
        p->toBoudou();
        // The x step is drawn first and the y step second.
        f.draws({offset(c.dx), offset(c.dy), 0.5});
        p->move_next_loop();
        ASSERT_TRUE(p->isMoving()) << c.at.x << "," << c.at.y;
        EXPECT_EQ(f.goal(*p), c.goal);
        EXPECT_FALSE(p->escapeMarked());
    }
}

TEST(PrisonerRiot, AWalkToABreakableWallEndsInAnEscapeAtOnce) {
    PrisonerFixture f;
    f.cell(5, 10, AStar::CRUSH_WALL);
    f.refreshMap();
    auto p = f.make("prison1", {3, 10});
    p->toBoudou();
    // 3 + 2 = 5 puts the goal on the wall cell itself, and the same call that picks it sets the
    // escape mark, before the prisoner has arrived.
    f.draws({offset(2), offset(0), 0.5});
    p->move_next_loop();
    ASSERT_TRUE(p->escapeMarked());
    // The limit of 40 steps turns a walk that never arrives into a failed count below instead of
    // an endless loop.
    for (int i = 0; i < 40 && !f.log.has("mediator._Escape prison1"); ++i) p->move_next_loop();
    EXPECT_EQ(f.log.count("mediator._Escape prison1"), 1);
    EXPECT_EQ(p->getMyPosition(), (CellPoint{5, 10}));
    EXPECT_FALSE(p->escapeMarked());
}

TEST(PrisonerRiot, OutsideARiotAWallIsNoGoalAndAWalkCutShortIsNoEscape) {
    PrisonerFixture f;
    f.cell(5, 10, AStar::CRUSH_WALL);
    f.refreshMap();
    auto p = f.make("prison1", {3, 10});
    // Before toBoudou the very cell that is a valid riot goal below is refused.
    EXPECT_FALSE(p->goTo(5, 10));
    p->toBoudou();
    f.draws({offset(2), offset(0), 0.5});
    p->move_next_loop();
    ASSERT_TRUE(p->escapeMarked());
    // A hit drops the walk; the next one heads elsewhere.
    p->addDamage();
    for (int i = 0; i < 10; ++i) p->move_next_loop();
    // The new goal lies straight down the column, away from the wall.
    f.draws({offset(0), offset(3), 0.5});
    // 60 steps are more than the 40 allowed for reaching the wall above, so a mark left over from
    // the dropped walk would have time to show as an escape.
    for (int i = 0; i < 60; ++i) p->move_next_loop();
    EXPECT_FALSE(f.log.has("mediator._Escape prison1"));
    EXPECT_FALSE(p->escapeMarked());
}

TEST(PrisonerRiot, RiotModeTurnsTheFindersRiotRulesAndTheTintOnAndOff) {
    PrisonerFixture f;
    auto p = f.make("prison1", {3, 10});
    p->toBoudou();
    p->toAngry();
    // Both calls are made before the checks, so only their joint effect is fixed here, not which
    // one sets the flag and which the tint. The same goes for the two calls that end it.
    EXPECT_TRUE(p->finder()->boudouFlg);
    EXPECT_EQ(p->colorTransform.redMultiplier, 0.5);
    EXPECT_EQ(p->colorTransform.greenMultiplier, 0.5);
    EXPECT_EQ(p->colorTransform.blueMultiplier, 0.5);
    EXPECT_EQ(p->colorTransform.redOffset, 121);
    EXPECT_EQ(p->colorTransform.greenOffset, 0);
    p->toBoudouEnd();
    p->toFine();
    EXPECT_FALSE(p->finder()->boudouFlg);
    EXPECT_EQ(p->colorTransform, rt::ColorTransform{});
}

TEST(PrisonerRiot, ThreeHitsAreADeathAndOneBroughtBackHasFullHitPointsAndItsNewKind) {
    PrisonerFixture f;
    auto p = f.make("prison1", {3, 10});
    p->addDamage();
    p->addDamage();
    EXPECT_FALSE(f.log.has("mediator.doom prison1"));
    p->addDamage();
    EXPECT_EQ(f.log.count("mediator.doom prison1"), 1);
    p->resurrection({30, 40}, 7);
    EXPECT_EQ(p->getMySkinNo(), 7);
    EXPECT_EQ(p->getMyPosition(), (CellPoint{30, 40}));
    EXPECT_EQ(p->hitPoints(), 3);
    // This fourth hit takes one of the three restored points, so the count stays at the one death
    // from before the revival.
    p->addDamage();
    EXPECT_EQ(f.log.count("mediator.doom prison1"), 1);
}

TEST(Prisoner, ItsPictureIsItsKindAndTheRemovalTakesItOutAndLetsTheGuardGo) {
    PrisonerFixture f;
    auto p = f.make("prison1", {3, 10});
    p->setSkin(9);
    auto* holder = p->findAs<rt::Container>("art._container");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->numChildren(), 1);
    auto* body = dynamic_cast<rt::Bitmap*>(holder->getChildAt(0));
    ASSERT_NE(body, nullptr);
    // Compares pointers: the bitmap has to show the very image that BitMapMasta holds for kind 9,
    // not an equal copy.
    EXPECT_EQ(body->bitmapData(), BitMapMasta::getInstance().getPrisonerImg(9));
    EXPECT_FALSE(p->mouseEnabled);
    p->_remove();
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(p->myPolice(), nullptr);
    EXPECT_TRUE(p->isDeleted());
}

TEST(Prisoner, EveryKindHasAPicture) {
    for (int32_t kind = 1; kind <= 12; ++kind) EXPECT_NE(BitMapMasta::getInstance().getPrisonerImg(kind), nullptr) << kind;
}

TEST(Prisoner, TheBloodSplashHidesAndStopsOnItsTenthFrame) {
    PrisonerFixture f;
    auto blood = makeBlood();
    f.nine.runtime.stage().addChild(blood);
    f.nine.runtime.stepFrames(9);
    EXPECT_TRUE(blood->visible);
    f.nine.runtime.stepFrames(1);
    EXPECT_EQ(blood->currentFrame(), 10);
    EXPECT_FALSE(blood->visible);
    // Five more frames without movement show that the clip has stopped and is not merely hidden.
    f.nine.runtime.stepFrames(5);
    EXPECT_EQ(blood->currentFrame(), 10);
}

}  // namespace
}  // namespace zelko::testing
