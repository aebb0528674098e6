/*
 * Runs the manager with characters built on CharacterBase, to show that map changes, half hours
 * and frame steps reach them. WithCharacters::walker puts a Stroller on the field and registers
 * it. After that frame() drives the manager, and the tests read the finder, the position or the
 * counters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "manager_fixture.h"
#include "people/character/character_base.h"

namespace zelko::testing {
namespace {

// A plain character that counts the half hours and the map changes it hears.
class Stroller final : public CharacterBase<Human> {
public:
    Stroller(FieldSheet& sheet, std::string name) : CharacterBase<Human>(sheet, 30, std::move(name)) {}
    void basic_loop() override {}
    void onHalfHour() override { ++halfHours; }
    // Counts first and then hands on to the base, so the character still takes in the change as
    // CharacterBase does.
    void updateMAP() override {
        ++mapChanges;
        CharacterBase<Human>::updateMAP();
    }
    int halfHours = 0;
    int mapChanges = 0;
};

struct WithCharacters : ManagerFixture {
    // The people list gets a plain pointer. The caller's shared one keeps the Stroller readable
    // after the manager has removed it.
    std::shared_ptr<Stroller> walker(const std::string& name, CellPoint at) {
        auto c = std::make_shared<Stroller>(*nine.sheet, name);
        layer->addChild(c);
        c->setKeeper(keeper);
        c->warp(at.x, at.y);
        people.push_back(c.get());
        manager.registerHuman(*c);
        return c;
    }
};

TEST(PeopleManagerWithCharacters, ACellChangeReachesEveryFinderAtItsNextStep) {
    WithCharacters f;
    auto c = f.walker("prison1", {5, 5});
    EXPECT_EQ(c->myMediator(), &f.manager);
    EXPECT_FALSE(c->finder()->canWalk(6, 5));  // no map before the first build
    f.frame();
    // setCellStatus takes the row first: (5, 6) is the cell that canWalk names as x 6, y 5.
    f.nine.sheet->setCellStatus(5, 6, AStar::X);
    f.frame();
    EXPECT_FALSE(c->finder()->canWalk(6, 5));
    EXPECT_TRUE(c->finder()->canWalk(7, 5));
    f.nine.sheet->setCellStatus(5, 6, AStar::O);
    f.frame();
    EXPECT_TRUE(c->finder()->canWalk(6, 5));
}

TEST(PeopleManagerWithCharacters, TheSteppingGlidesEachCharacterToItsGoal) {
    WithCharacters f;
    f.nine.sheet->setCellStatus(0, 0, AStar::X);
    // This frame comes before the walkers exist, so they must be given the current map on joining:
    // goTo is called with no frame in between.
    f.frame();
    auto a = f.walker("prison1", {5, 5});
    auto b = f.walker("prison2", {9, 9});
    ASSERT_TRUE(a->goTo(8, 5));
    ASSERT_TRUE(b->goTo(9, 12));
    // Each walks three cells at no more than 7 frames a cell, so 40 frames leave room to spare.
    f.frame(40);
    EXPECT_EQ(a->getMyPosition(), (CellPoint{8, 5}));
    EXPECT_EQ(b->getMyPosition(), (CellPoint{9, 12}));
    EXPECT_FALSE(a->isMoving() || b->isMoving());
}

TEST(PeopleManagerWithCharacters, AfterTheNightNoRemovedCharacterIsShownHeardOrFound) {
    WithCharacters f;
    auto c = f.walker("prison1", {5, 5});
    f.keeper.day_start();
    auto halfHour = [&] {
        for (int i = 0; i < 7 * 30; ++i) f.keeper.main_loop(rt::Event("tick"));
    };
    halfHour();
    f.nine.sheet->setCellStatus(5, 6, AStar::X);
    f.frame();
    ASSERT_EQ(c->halfHours, 1);
    ASSERT_EQ(c->mapChanges, 1);

    f.manager.dayEnd();
    EXPECT_TRUE(c->isDeleted());
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(c->myMediator(), nullptr);
    EXPECT_EQ(f.manager.findByName("prison1"), nullptr);
    // Repeats the ticks and the cell change from before dayEnd, so a listener left behind would
    // raise a count above 1.
    halfHour();
    f.nine.sheet->setCellStatus(5, 6, AStar::O);
    f.frame();
    EXPECT_EQ(c->halfHours, 1);
    EXPECT_EQ(c->mapChanges, 1);
}

}  // namespace
}  // namespace zelko::testing
