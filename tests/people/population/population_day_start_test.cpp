#include <gtest/gtest.h>

#include "people/groups/escort_fixture.h"
#include "people/population/population.h"
#include "people/prisoner/inmate.h"

namespace zelko::testing {
namespace {

// The population over the real people manager: at the day start each guard takes its group
// before the prisoners ask for their guard.
TEST(PopulationDayStart, TheNewestGuardTakesTheFirstGroupAndItsPrisonersFindIt) {
    EscortFixture f;
    auto population = std::make_shared<Population>(30, *f.nine.sheet, f.keeper, [] { return 0; });
    f.nine.field->addChild(population);
    // The population's list and layer replace the fixture's.
    population->setMyMediator(f.manager);
    f.manager.setHumanContainer(*population);
    f.field.layer = population.get();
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

}  // namespace
}  // namespace zelko::testing
