#include <gtest/gtest.h>

#include "people/chicken/cock.h"
#include "people/groups/escort_fixture.h"
#include "people/population/population.h"
#include "people/prisoner/inmate.h"
#include "platform/runtime/input.h"
#include "support/fakes/people/chicken/fake_cock_host.h"

namespace zelko::testing {
namespace {

// The population over the real people manager; its list and layer replace the fixture's.
struct PopulationDayStartFixture : EscortFixture {
    FakeCockHost cockHost;
    std::shared_ptr<Population> population =
        std::make_shared<Population>(30, *nine.sheet, keeper, [] { return 0; }, cockHost);

    PopulationDayStartFixture() {
        nine.field->addChild(population);
        population->setMyMediator(manager);
        manager.setHumanContainer(*population);
        field.layer = population.get();
    }
};

// At the day start each guard takes its group before the prisoners ask for their guard.
TEST(PopulationDayStart, TheNewestGuardTakesTheFirstGroupAndItsPrisonersFindIt) {
    PopulationDayStartFixture f;
    auto& population = f.population;
    for (int i = 0; i < 6; ++i) population->addPrisoner(3 + i, 4, 1);
    for (int i = 0; i < 2; ++i) population->addPolice(3 + i, 8, 1);
    population->notify_day_Start();

    std::vector<Human*> people = population->havePersons();
    ASSERT_EQ(people.size(), 8u);
    auto* newest = dynamic_cast<Police*>(people[0]);
    auto* older = dynamic_cast<Police*>(people[1]);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->getName(), "police1");
    EXPECT_EQ(newest->myControllGroupNo(), 1);
    EXPECT_EQ(older->myControllGroupNo(), 2);
    for (size_t i = 2; i < people.size(); ++i) {
        auto* p = dynamic_cast<Inmate*>(people[i]);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->myPolice(), i < 7 ? newest : older) << p->getName();
        EXPECT_EQ(p->order(), Police::FOLLOW) << p->getName();
    }
    // The night takes everyone off the list and the field.
    f.manager.dayEnd();
    EXPECT_TRUE(population->havePersons().empty());
    EXPECT_EQ(population->peopleLayer().numChildren(), 0);
}

// The chicken stands above both layers with its top-left at its cell, keeps that cell as its
// home, is never among the people, and the manager steps and hides it; a tap clucks through
// the entry object's side.
TEST(PopulationDayStart, TheChickenStandsAboveThePeopleAndAnswersThroughItsHost) {
    PopulationDayStartFixture f;
    auto& population = f.population;
    population->addCock(25, 52);
    ASSERT_EQ(population->cocks().size(), 1u);
    Cock& cock = *population->cocks()[0];
    EXPECT_EQ(cock.getName(), "cock0");
    EXPECT_EQ(population->getChildIndex(&cock), population->numChildren() - 1);
    EXPECT_EQ(cock.x, 25 * 30 + cock.width() / 2);
    EXPECT_EQ(cock.y, 52 * 30 + cock.height() / 2);
    EXPECT_EQ(cock.standardPoint(), (CellPoint{25, 52}));
    EXPECT_EQ(cock.myMediator(), &f.manager);
    EXPECT_TRUE(population->havePersons().empty());
    f.manager.toInvisible();
    EXPECT_FALSE(cock.visible);

    rt::TouchEvent tap(rt::kClick, true, 0, {0, 0});
    cock.dispatch(tap);
    EXPECT_EQ(f.cockHost.sounds, 1);
}

}  // namespace
}  // namespace zelko::testing
