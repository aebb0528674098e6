#include <gtest/gtest.h>

#include "people/chicken/cock.h"
#include "people/population/population.h"
#include "people/prisoner/inmate.h"
#include "people/prisoner/prisoner_fixture.h"
#include "people/services/police.h"
#include "platform/display/clip.h"
#include "support/fakes/people/chicken/fake_cock_host.h"
#include "support/fakes/people/fake_human_container.h"

namespace zelko::testing {
namespace {

// The layer gets a callback that reads `owned` when it is called, so a test can set `owned` after
// construction. The callback holds `this`, so the fixture must not be copied or moved, and
// `cockHost` has to be declared before the `population` that is built with it.
struct PopulationFixture : PrisonerFixture {
    int32_t owned = 0;
    FakeCockHost cockHost;
    std::shared_ptr<Population> population =
        std::make_shared<Population>(30, *nine.sheet, keeper, [this] { return owned; }, cockHost);

    PopulationFixture() {
        nine.field->addChild(population);
        population->setMyMediator(mediator);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (Human* p : population->havePersons()) out.push_back(p->getName());
        return out;
    }
    // The riot's game minutes.
    void minutes(int n) {
        for (int i = 0; i < n; ++i) population->minute_loop();
    }
};

TEST(Population, GuardsStandNewestFirstInFrontOfThePrisonersAndNamesNeverRepeat) {
    PopulationFixture f;
    f.population->addPrisoner(3, 4, 2);
    f.population->addPolice(5, 6, 1);
    f.population->addPolice(5, 7, 1);
    f.population->addPrisoner(3, 5, 2);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"police1", "police0", "prison0", "prison1"}));
    Human* first = f.population->havePersons()[2];
    EXPECT_EQ(first->getMyPosition(), (CellPoint{3, 4}));
    EXPECT_EQ(first->x, 3 * 30 + 15);
    EXPECT_EQ(static_cast<Inmate*>(first)->getMySkinNo(), 2);
    f.population->removeAllPolice();
    EXPECT_EQ(f.names(), (std::vector<std::string>{"prison0", "prison1"}));
    f.population->addPolice(5, 6, 1);
    // Names 0 and 1 went to the removed guards, so the next is 2: the number counts guards ever
    // added, not those present.
    EXPECT_EQ(f.names().front(), "police2");
}

// What the field asks of the people layer: guards in front, newest first, prisoners after them
// in order of arrival, each of its kind on the cell it was put on. The field's tests use a
// stand-in layer, which must keep the same.
void expectLayerContract(HumanContainer& layer) {
    layer.addPrisoner(3, 4, 7);
    layer.addPolice(1, 1, 2);
    layer.addPrisoner(5, 6, 2);
    layer.addPolice(2, 2, 1);
    const std::vector<Human*> persons = layer.havePersons();
    // A failed ASSERT leaves only this helper, but both callers end with the call, so nothing goes
    // on with a list of the wrong size.
    ASSERT_EQ(persons.size(), 4u);
    ASSERT_NE(dynamic_cast<Police*>(persons[0]), nullptr);
    ASSERT_NE(dynamic_cast<Police*>(persons[1]), nullptr);
    EXPECT_EQ(persons[0]->getMyPosition(), (CellPoint{2, 2}));
    EXPECT_EQ(persons[1]->getMyPosition(), (CellPoint{1, 1}));
    auto* first = dynamic_cast<Prisoner*>(persons[2]);
    auto* second = dynamic_cast<Prisoner*>(persons[3]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getMySkinNo(), 7);
    EXPECT_EQ(first->getMyPosition(), (CellPoint{3, 4}));
    EXPECT_EQ(second->getMySkinNo(), 2);
    EXPECT_EQ(second->getMyPosition(), (CellPoint{5, 6}));
    layer.setStagePoint(*first, 8, 9);
    EXPECT_EQ(first->getMyPosition(), (CellPoint{8, 9}));
    layer.removeAllPolice();
    // Pointers are compared: the move and the removal must leave the same prisoner objects in the
    // same order.
    EXPECT_EQ(layer.havePersons(), (std::vector<Human*>{first, second}));
}

TEST(PeopleLayerContract, TheRealLayerKeepsIt) {
    PopulationFixture f;
    expectLayerContract(*f.population);
}

TEST(PeopleLayerContract, TheFieldTestsStandInKeepsIt) {
    CallLog log;
    FakeHumanContainer layer(log);
    expectLayerContract(layer);
}

TEST(Population, BloodHitsOnlyPrisonersAndTheThirdHitIsADeathWithItsMarkWhereItStood) {
    PopulationFixture f;
    // With 101 held even a draw of 100 hits, so the pick alone decides who is struck.
    f.owned = 101;
    f.population->addPolice(5, 6, 1);
    f.population->addPrisoner(8, 9, 1);
    // The stand-in manager keeps no register: the prisoner asks it of its death directly.
    f.population->havePersons()[1]->setMyMediator(&f.mediator);
    // The chance draw, then the pick: the guard first, then the prisoner three times.
    f.draws({ScriptedRandom::forInt(100, 1, 100), ScriptedRandom::forInt(0, 0, 1)});
    f.population->bloodEffect();
    EXPECT_FALSE(f.population->blood(0)->visible);
    for (int i = 0; i < 3; ++i) {
        // Each hit needs a new script, as the last one has given out both its values. Index 1 is
        // the prisoner, because the guard stands at 0.
        f.draws({ScriptedRandom::forInt(100, 1, 100), ScriptedRandom::forInt(1, 0, 1)});
        f.population->bloodEffect();
    }
    EXPECT_EQ(f.log.count("mediator.doom prison0"), 1);
    for (size_t slot = 0; slot < 3; ++slot) {
        rt::Clip* blood = f.population->blood(slot);
        ASSERT_NE(blood, nullptr);
        EXPECT_TRUE(blood->visible);
        EXPECT_EQ(blood->x, 8 * 30 + 15);
        EXPECT_EQ(blood->y, 9 * 30 + 15);
    }
}

TEST(Population, TheChanceOfABloodHitFollowsThePrisonersHeld) {
    struct Case {
        int32_t owned;
        int32_t draw;
        bool hit;
    };
    // A low draw hits. With 11 held, 1 hits and 2 misses, while with 10 held even 1 misses; with
    // 101 held, 100 still hits. The closing 0.0 picks the only person there.
    for (const Case c : {Case{10, 1, false}, Case{11, 1, true}, Case{11, 2, false}, Case{31, 20, true},
                         Case{51, 51, false}, Case{101, 100, true}}) {
        PopulationFixture f;
        f.owned = c.owned;
        f.population->addPrisoner(8, 9, 1);
        f.draws({ScriptedRandom::forInt(c.draw, 1, 100), 0.0});
        f.population->bloodEffect();
        Human* p = f.population->havePersons().front();
        EXPECT_EQ(static_cast<Inmate*>(p)->hitPoints(), c.hit ? 2 : 3) << c.owned << " " << c.draw;
    }
}

TEST(Population, SixtyRiotMinutesHoldTwentyOneBloodTriesAndThreeFireTries) {
    PopulationFixture f;
    int taken = 0;
    // The one value serves every draw, and `taken` counts the draws made.
    f.nine.runtime.setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{0.5}, &taken));
    f.minutes(60);
    EXPECT_EQ(taken, 0);
    f.population->toBoudou();
    f.minutes(60);
    // One draw a blood try (no chance with none held), two a fire.
    EXPECT_EQ(taken, 21 + 3 * 2);
    // The three fire tries all draw the same cell, so the later two are refused as too close to
    // the first.
    EXPECT_EQ(f.population->fireCount(), 1u);
}

TEST(Population, FiresKeepApartStopAtTwentyOneAndGoAtTheRiotsEnd) {
    PopulationFixture f;
    f.population->toBoudou();
    f.population->addEffect("fire", {10, 20});
    f.population->addEffect("fire", {11, 21});
    ASSERT_EQ(f.population->fireCount(), 1u);
    auto* fire = f.population->effectLayer().getChildAt(0);
    EXPECT_EQ(fire->x, 10 * 30 + 15);
    EXPECT_EQ(fire->y, 20 * 30 + 15);
    // Offers 29 more fires on a grid three cells apart, from (33, 2) to (57, 8), so closeness does
    // not hold the count down. With the first there would be 30; the cap leaves 21.
    for (int32_t i = 1; i < 30; ++i) f.population->addEffect("fire", {(i % 10) * 3 + 30, (i / 10) * 3 + 2});
    EXPECT_EQ(f.population->fireCount(), 21u);
    f.population->toBoudouEnd();
    EXPECT_EQ(f.population->fireCount(), 0u);
    // The clips must leave the display layer too, not only the count.
    EXPECT_EQ(f.population->effectLayer().numChildren(), 0);
}

}  // namespace
}  // namespace zelko::testing
