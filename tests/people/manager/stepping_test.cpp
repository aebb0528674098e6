/*
 * Pins down how the people manager spreads its work over frame events: a pass steps at most 21
 * people from the list, and the next pass goes on where that one stopped. The tests fill a
 * ManagerFixture, call pass(), which gives the names stepped on one event, and compare them with
 * the expected order. Further cases remove people between and during passes, pause the game or end
 * the day. The last test reads the frame rate that the manager measures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "manager_fixture.h"
#include "scene/clock/my_game_event.h"

namespace zelko::testing {
namespace {

struct Rotation {
    int people;
    // The number stepped on each successive pass. For 55 people that is 21, 21 and the 13 left
    // over, then 21 again from the front.
    std::vector<int> perPass;
};

class SteppingRotation : public ::testing::TestWithParam<Rotation> {};

TEST_P(SteppingRotation, StepsAtMost21PerFrameEventFromWhereThePassBeforeStopped) {
    ManagerFixture f;
    f.addPrisoners(GetParam().people);
    EXPECT_EQ(f.passes(static_cast<int>(GetParam().perPass.size())), GetParam().perPass);
}

TEST_P(SteppingRotation, EveryoneIsSteppedOnceEveryCeilOfNOver21Passes) {
    ManagerFixture f;
    const int n = GetParam().people;
    f.addPrisoners(n);
    // Integer form of n / 21 rounded up: 21 people give 41 / 21 = 1 pass, 22 give 42 / 21 = 2. A
    // short last pass is not topped up from the front, so three cycles step each person exactly
    // three times.
    const int cycle = (n + 20) / 21;
    f.frame(3 * cycle);
    for (int i = 0; i < n; ++i) EXPECT_EQ(f.prisoner(static_cast<size_t>(i)).steps, 3) << "person " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(People, SteppingRotation,
                         ::testing::Values(Rotation{1, {1, 1}}, Rotation{21, {21, 21}}, Rotation{22, {21, 1, 21, 1}},
                                           Rotation{23, {21, 2, 21, 2}}, Rotation{43, {21, 21, 1, 21}},
                                           Rotation{55, {21, 21, 13, 21, 21, 13}}),
                         [](const auto& info) { return std::to_string(info.param.people) + "People"; });

TEST(PeopleManagerStepping, TheSecondPassOf23StepsTheLastTwo) {
    ManagerFixture f;
    f.addPrisoners(23);
    f.pass();
    EXPECT_EQ(f.pass(), (std::vector<std::string>{"prison22", "prison23"}));
    EXPECT_EQ(f.pass().front(), "prison1");
}

TEST(PeopleManagerStepping, GuardsStandFirstInTheList) {
    ManagerFixture f;
    f.addPrisoners(2);
    f.add<SteppedPolice>("police1");
    f.add<SteppedPolice>("police2");
    // Each guard goes in ahead of everyone already listed, so the newest guard comes first, while
    // the prisoners keep the order they were added in.
    EXPECT_EQ(f.pass(), (std::vector<std::string>{"police2", "police1", "prison1", "prison2"}));
}

TEST(PeopleManagerStepping, ARemovalInAMinuteEventMakesTheNextPassStepNobody) {
    ManagerFixture f;
    f.addPrisoners(30);
    f.pass();  // the next pass would start at prison22
    Human* dying = f.people[3];
    auto dies = f.keeper.listen(MyGameEvent::MINUTE, [&](rt::Event&) {
        // The exchange clears `dying`, which limits this to one removal and also ends the loop
        // below, so onThatTick keeps the result of the very tick of the removal.
        if (dying) f.manager._delete(*std::exchange(dying, nullptr));
    });
    // Ticks until the minute event that removes the prisoner.
    std::vector<std::string> onThatTick;
    while (dying) onThatTick = f.pass();
    EXPECT_TRUE(onThatTick.empty());
    const auto after = f.pass();
    ASSERT_EQ(after.size(), 21u);
    EXPECT_EQ(after.front(), "prison1");
    EXPECT_EQ(std::count(after.begin(), after.end(), "prison4"), 0);
}

TEST(PeopleManagerStepping, ARemovalDuringAStepEndsThePassAndTheNextStartsAtTheFront) {
    ManagerFixture f;
    f.addPrisoners(30);
    bool done = false;
    f.prisoner(4).onStep = [&] {
        // The flag allows one removal only: prison5 is stepped again in the next pass, and by then
        // index 9 holds someone else.
        if (!std::exchange(done, true)) f.manager._delete(*f.people[9]);
    };
    EXPECT_EQ(f.pass().size(), 5u);
    const auto next = f.pass();
    ASSERT_EQ(next.size(), 21u);
    EXPECT_EQ(next.front(), "prison1");
    EXPECT_EQ(f.people.size(), 29u);
}

TEST(PeopleManagerStepping, APersonRemovingItselfInItsOwnStepLivesUntilThePassHasEnded) {
    ManagerFixture f;
    f.addPrisoners(3);
    SteppedPrisoner& escaping = f.prisoner(1);
    // Weak, so that the test does not itself keep the prisoner alive and expired() can tell when
    // the last owner has let go.
    std::weak_ptr<rt::DisplayObject> body = escaping.ptr();
    bool aliveAfterRemoval = false;
    escaping.onStep = [&] {
        f.manager._delete(escaping);
        aliveAfterRemoval = !body.expired() && escaping.getName() == "prison2";
    };
    EXPECT_EQ(f.pass(), (std::vector<std::string>{"prison1", "prison2"}));
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(body.expired());
    // The list ended before the break flag was looked at: the next pass is the one it ends.
    EXPECT_TRUE(f.pass().empty());
    EXPECT_EQ(f.pass(), (std::vector<std::string>{"prison1", "prison3"}));
}

TEST(PeopleManagerStepping, NothingIsSteppedWhilePausedOrAtNight) {
    ManagerFixture f;
    f.addPrisoners(3);
    f.addCock("cock1");

    f.manager.updatePause(true);
    EXPECT_TRUE(f.pass().empty());
    f.manager.updatePause(false);
    EXPECT_EQ(f.pass().size(), 4u);  // the chicken too
    f.keeper._end();
    EXPECT_TRUE(f.pass().empty());
}

TEST(PeopleManagerStepping, TheChickenIsSteppedOnEveryFrameEventBesideTheBudget) {
    ManagerFixture f;
    f.addPrisoners(22);
    auto cock = f.addCock("cock1");
    // addCock alone already gets a chicken stepped, as the test above shows. Registering it a
    // second time must not step it twice per event.
    f.manager.regCock(*cock);
    EXPECT_EQ(f.pass().size(), 22u);
    EXPECT_EQ(f.pass(), (std::vector<std::string>{"prison22", "cock1"}));
    EXPECT_EQ(cock->steps, 2);
}

TEST(PeopleManagerRate, TheFirstRateByDayIs0ThenTheFrameEventsOfTheLastSecond) {
    ManagerFixture f;
    f.keeper._end();
    f.nine.runtime.advanceMs(3000);  // frame events at night are not counted
    EXPECT_EQ(f.manager.getFps(), 24);
    f.keeper.day_start();
    f.frame();
    EXPECT_EQ(f.manager.getFps(), 0);
    f.frame(24);  // exactly 1000 ms later: not past the window yet
    EXPECT_EQ(f.manager.getFps(), 0);
    // The 24 events after the first reach 1000 ms and this one goes past it, so the window closes
    // with 25 counted.
    f.frame();
    EXPECT_EQ(f.manager.getFps(), 25);
    f.keeper._end();
    f.nine.runtime.advanceMs(3000);
    // Frame events at night leave the last daytime rate standing.
    EXPECT_EQ(f.manager.getFps(), 25);
}

}  // namespace
}  // namespace zelko::testing
