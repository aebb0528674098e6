#include <gtest/gtest.h>

#include "people/observer/human_generator.h"
#include "support/fakes/people/fake_human_container.h"
#include "support/fakes/people/fake_human_mediator.h"
#include "support/fakes/people/fake_kyushoku.h"

namespace zelko::testing {
namespace {

TEST(PeopleServices, TheFakeManagerObservesGeneratorsAndIsSkippedOnceGone) {
    CallLog log;
    HumanGenerator grid("grid");
    {
        // This observer is destroyed at the end of the block while the generator lives on, so
        // notifyObservers has to pass over it. The log then holds one update, not two.
        FakeHumanMediator gone(log);
        grid.addObserver(gone);
    }
    FakeHumanMediator mediator(log);
    grid.addObserver(mediator);
    grid.notifyObservers();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"mediator.update"}));
}

TEST(PeopleServices, TheFakeLayerListsGuardsFirstAndTraysKnowTheirUser) {
    CallLog log;
    FakeHumanContainer people(log);
    people.addPrisoner(3, 4, 7);
    people.addPolice(1, 1, 2);
    people.addPrisoner(5, 6, 2);
    // The guard was added second but is listed first; the prisoners follow in the order they were
    // added.
    auto persons = people.havePersons();
    ASSERT_EQ(persons.size(), 3u);
    EXPECT_NE(dynamic_cast<Police*>(persons[0]), nullptr);
    auto* first = dynamic_cast<Prisoner*>(persons[1]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getMySkinNo(), 7);
    EXPECT_EQ(first->getMyPosition(), (CellPoint{3, 4}));
    people.removeAllPolice();
    EXPECT_EQ(people.havePersons().size(), 2u);

    FakeKyushoku tray;
    EXPECT_FALSE(tray.isUsing());
    tray.myUser = first;
    EXPECT_TRUE(tray.isUsing());
}

}  // namespace
}  // namespace zelko::testing
