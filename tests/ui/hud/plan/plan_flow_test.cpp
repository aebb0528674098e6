// Opening, choosing, deciding and cancelling the plan, and its part in the popup protocol.
#include <gtest/gtest.h>

#include "app/main/main.h"
#include "platform/base/game_error.h"
#include "plan_fixture.h"

namespace zelko::testing {
namespace {

class PlanFlow : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        save->setMyLv(99);
    }
    double alpha(const std::string& path) { return node(path).alpha; }
    // The decide animation's two phases and a little more.
    void untilDecided() { runtime->advanceMs(DailyOrderScreen::kDarkenMs + DailyOrderScreen::kGatherMs + 100); }
};

TEST_F(PlanFlow, OpensWithTheTitleThenRevealsThePanelAndAsksForTheTutorial) {
    PlanTutorial tutorial(log);
    host->tutorial = &tutorial;
    host->front(plan.get());
    plan->run();
    EXPECT_TRUE(runtime->visible("daily_order.art.startMC"));
    EXPECT_FALSE(runtime->visible(kPanel));
    EXPECT_TRUE(heard("planSeSound"));
    EXPECT_EQ(main->sound->mainSoundFlg, 98);
    EXPECT_EQ(music(), "");
    EXPECT_FALSE(runtime->tap(food(1))) << "the panel is hidden during the title";

    runtime->stepFrames(DailyOrderScreen::kTitleFrames - 1);
    EXPECT_FALSE(runtime->visible("daily_order.art.startMC"));
    EXPECT_TRUE(runtime->visible(kPanel));
    EXPECT_EQ(node(kPanel).mask().get(), runtime->find("daily_order.art.myMask"));
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_PLAN);
    EXPECT_EQ(music(), "planBgSound");
    EXPECT_FALSE(log.has("tutorial.setMasta ORDER"));

    runtime->stepFrames(DailyOrderScreen::kRevealFrames - 1);
    EXPECT_EQ(node(kPanel).mask(), nullptr);
    EXPECT_EQ(runtime->frame("daily_order.art"), DailyOrderScreen::kRevealFrames);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"tutorial.setMasta ORDER", "tutorial.run"}));
    EXPECT_DOUBLE_EQ(alpha(decideBtn()), 0.5);
    runtime->stepFrames(3);
    EXPECT_EQ(runtime->frame("daily_order.art"), DailyOrderScreen::kRevealFrames);
}

TEST_F(PlanFlow, PicksOneFoodAndOneWorkAndTheDecideButtonLightsUpWithBoth) {
    open();
    const std::string foodWaku = std::string(kPanel) + ".foodMC.selectwaku";
    const std::string workWaku = std::string(kPanel) + ".workMC.selectwaku";
    EXPECT_FALSE(runtime->visible(foodWaku));
    EXPECT_FALSE(runtime->visible(workWaku));

    quiet();
    tap(food(2));
    EXPECT_TRUE(heard("clickSound"));
    EXPECT_EQ(plan->foodNo(), 2);
    EXPECT_TRUE(runtime->visible(foodWaku));
    EXPECT_DOUBLE_EQ(node(foodWaku).x, node(food(2)).x);
    EXPECT_DOUBLE_EQ(alpha(decideBtn()), 0.5);

    tap(food(3));
    EXPECT_EQ(plan->foodNo(), 3);
    EXPECT_DOUBLE_EQ(node(foodWaku).x, node(food(3)).x);
    EXPECT_DOUBLE_EQ(node(foodWaku).y, node(food(3)).y);

    tap(work(3));
    tap(work(1));
    EXPECT_EQ(plan->workNo(), 1);
    EXPECT_TRUE(runtime->visible(workWaku));
    EXPECT_DOUBLE_EQ(node(workWaku).x, node(work(1)).x);
    EXPECT_DOUBLE_EQ(alpha(decideBtn()), 1);
}

struct Refusal {
    const char* name;
    int32_t level;
    double money;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class RefusedFood : public PlanTest, public ::testing::WithParamInterface<Refusal> {};

// A locked food and a food that money less wages cannot pay: the click, then the refusal.
TEST_P(RefusedFood, ClicksThenCancelsAndChoosesNothing) {
    save->setMyLv(GetParam().level);
    save->setMoney(GetParam().money);
    save->setKanshu(1, 1);
    open();
    quiet();
    tap(food(4));
    EXPECT_TRUE(heard("clickSound"));
    EXPECT_TRUE(heard("cancelSound"));
    EXPECT_EQ(plan->foodNo(), 0);
    EXPECT_FALSE(runtime->visible(std::string(kPanel) + ".foodMC.selectwaku"));
    EXPECT_EQ(runtime->text(work(1) + ".risk_txt"), "---%");
}

// Steak for 5 prisoners costs 500; one guard earns 150.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedFood,
                         ::testing::Values(Refusal{"Locked", 60, 1000000}, Refusal{"ShortAfterWages", 99, 649}),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(PlanFlow, WhenNoFoodIsAffordableOnlyCancelLeadsOn) {
    save->setMoney(10);
    open();
    for (int i = 1; i <= 4; ++i) tap(food(i));
    tap(work(1));
    quiet();
    tap(decideBtn());
    EXPECT_TRUE(heard("cancelSound"));
    EXPECT_FALSE(plan->isTweenning());
    tap(cancelBtn());
    EXPECT_TRUE(log.has("scene.cancel_DailyOrder"));
}

TEST_F(PlanFlow, DecideWithOneChoiceIsRefused) {
    open();
    tap(work(2));
    quiet();
    tap(decideBtn());
    EXPECT_TRUE(heard("cancelSound"));
    EXPECT_FALSE(heard("clickSound"));
    EXPECT_FALSE(plan->isTweenning());
    EXPECT_DOUBLE_EQ(alpha(decideBtn()), 0.5);
}

// Deciding darkens the rest, gathers the chosen cards at the panel origins and hands the plan
// to the scene, whose day start finalizes the screen: one hand-back.
TEST_F(PlanFlow, DecidePlaysTheAnimationThenStartsTheDay) {
    open();
    tap(food(3));
    tap(work(2));
    log.clear();
    quiet();
    tap(decideBtn());
    EXPECT_TRUE(heard("clickSound"));
    EXPECT_TRUE(plan->isTweenning());
    for (const char* black : {".blackMC", ".foodMC.blackMC", ".workMC.blackMC"})
        EXPECT_TRUE(runtime->visible(std::string(kPanel) + black)) << black;
    EXPECT_DOUBLE_EQ(node(food(1)).colorTransform.redMultiplier, 1 - 0.9);
    EXPECT_DOUBLE_EQ(node(food(3)).colorTransform.redMultiplier, 1);
    // The chosen card and then its frame are drawn above the panel's dark overlay.
    auto& foods = static_cast<rt::Container&>(node(std::string(kPanel) + ".foodMC"));
    EXPECT_EQ(foods.getChildIndex(&node(food(3))), foods.numChildren() - 2);
    EXPECT_EQ(foods.getChildAt(foods.numChildren() - 1)->name, "selectwaku");

    // Taps during the animation do nothing beyond the card's click (the dark overlays take
    // them first; the cards are reached here directly).
    quiet();
    for (const std::string& path : {food(1), work(3), decideBtn()}) {
        rt::Event click(rt::kClick);
        node(path).dispatch(click);
    }
    EXPECT_EQ(plan->foodNo(), 3);
    EXPECT_EQ(plan->workNo(), 2);
    EXPECT_TRUE(heard("clickSound"));
    EXPECT_FALSE(heard("cancelSound"));

    runtime->advanceMs(DailyOrderScreen::kDarkenMs + 50);
    EXPECT_DOUBLE_EQ(alpha(std::string(kPanel) + ".foodMC.blackMC"), 1);
    EXPECT_DOUBLE_EQ(node(work(1)).colorTransform.redMultiplier, 0);
    EXPECT_EQ(runtime->label(std::string(kPanel) + ".foodMC.selectwaku"), "loopF");
    EXPECT_FALSE(heard("orderSound"));
    runtime->advanceMs(DailyOrderScreen::kOrderSoundMs);
    EXPECT_TRUE(heard("orderSound"));
    EXPECT_TRUE(plan->isTweenning());
    EXPECT_FALSE(log.has("scene.decideDailyPlan 3 2"));

    runtime->advanceMs(DailyOrderScreen::kGatherMs);
    EXPECT_FALSE(plan->isTweenning());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"scene.decideDailyPlan 3 2", "scene.threadEnd"}));
    EXPECT_FALSE(runtime->visible("daily_order"));
    for (const std::string& chosen : {food(3), work(2)}) {
        EXPECT_DOUBLE_EQ(node(chosen).x, 0) << chosen;
        EXPECT_DOUBLE_EQ(node(chosen).y, 0) << chosen;
    }
    EXPECT_EQ(runtime->frame(std::string(kPanel) + ".workMC.selectwaku"), 1);
}

// A scene whose day start leaves the screen in front: the screen hands back itself, once.
TEST_F(PlanFlow, WithoutTheDayStartsFinalizeTheScreenHandsBackItself) {
    host->finalizeOnDecide = false;
    open();
    tap(food(1));
    tap(work(1));
    log.clear();
    tap(decideBtn());
    untilDecided();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"scene.decideDailyPlan 1 1", "scene.threadEnd"}));
    plan->finalize();
    EXPECT_EQ(log.count("scene.threadEnd"), 1);
}

// A cancel during the animation would be followed by the day start: it is ignored. The scene's
// shutdown runs the cancel path in any state: of a screen no longer open it hands nothing back;
// during the animation it stops it, so no day starts after it.
TEST_F(PlanFlow, ACancelCannotBeFollowedByTheDayStart) {
    open();
    tap(food(1));
    tap(work(1));
    tap(decideBtn());
    rt::Event click(rt::kClick);
    node(cancelBtn()).dispatch(click);
    EXPECT_FALSE(log.has("scene.cancel_DailyOrder"));
    untilDecided();
    EXPECT_TRUE(log.has("scene.decideDailyPlan 1 1"));

    log.clear();
    main->sound->setMainSound(Main::SOUND_NO_DAY);
    plan->shutdown();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"scene.cancel_DailyOrder"}));
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_NIGHT);

    open();
    tap(food(2));
    tap(work(3));
    tap(decideBtn());
    runtime->advanceMs(DailyOrderScreen::kDarkenMs + 100);
    log.clear();
    plan->shutdown();
    EXPECT_FALSE(plan->isTweenning());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"scene.cancel_DailyOrder", "scene.threadEnd"}));
    untilDecided();
    EXPECT_FALSE(log.has("scene.decideDailyPlan 2 3"));
}

TEST_F(PlanFlow, CancelGoesBackToTheNightAndTheNextOpeningStartsAfresh) {
    PlanTutorial tutorial(log);
    host->tutorial = &tutorial;
    open();
    tap(food(2));
    tap(work(3));
    host->lit = &node(decideBtn());
    log.clear();
    tap(cancelBtn());
    EXPECT_FALSE(tutorial.visible);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"scene.lighting_stop", "scene.cancel_DailyOrder", "scene.threadEnd"}));
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_NIGHT);
    EXPECT_EQ(music(), "nightSound");
    EXPECT_FALSE(runtime->visible("daily_order"));

    // Opened again after a decided day too: nothing of the earlier plan is kept.
    open();
    tap(food(2));
    tap(work(3));
    tap(decideBtn());
    untilDecided();
    open();
    EXPECT_EQ(plan->foodNo(), 0);
    EXPECT_EQ(plan->workNo(), 0);
    EXPECT_DOUBLE_EQ(alpha(decideBtn()), 0.5);
    EXPECT_FALSE(runtime->visible(std::string(kPanel) + ".foodMC.selectwaku"));
    EXPECT_FALSE(runtime->visible(std::string(kPanel) + ".foodMC.blackMC"));
    EXPECT_EQ(runtime->text(work(1) + ".risk_txt"), "---%");
    EXPECT_EQ(runtime->text(std::string(kPanel) + ".workMC.result_txt"), "\\----------");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(node(food(i)).colorTransform, rt::ColorTransform{}) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(node(work(i)).colorTransform, rt::ColorTransform{}) << i;
    EXPECT_NE(node(food(2)).x, 0);
    EXPECT_NE(node(work(3)).x, 0);
    EXPECT_NE(node(work(3)).y, 0);
}

// The tutorial never refuses a food (when it points elsewhere and a work is chosen, it is asked
// about that work too), may refuse a work, and is only told of the decide button.
TEST_F(PlanFlow, TheTutorialMayRefuseAWorkButNeverAFood) {
    PlanTutorial tutorial(log);
    host->tutorial = &tutorial;
    open();
    tutorial.target = &node(work(1));
    tap(work(2));
    EXPECT_EQ(plan->workNo(), 0);
    tap(work(1));
    EXPECT_EQ(plan->workNo(), 1);

    tutorial.target = &node(decideBtn());
    tutorial.asked.clear();
    tap(food(2));
    EXPECT_EQ(plan->foodNo(), 2);
    EXPECT_EQ(tutorial.asked, (std::vector<const rt::DisplayObject*>{&node(food(2)), &node(work(1))}));

    tutorial.target = &node(food(1));
    tutorial.asked.clear();
    tap(decideBtn());
    EXPECT_TRUE(plan->isTweenning());
    EXPECT_EQ(tutorial.asked, (std::vector<const rt::DisplayObject*>{&node(decideBtn())}));
}

// While the scene lights the decide button, each choice relights it around the change.
TEST_F(PlanFlow, AChoiceRelightsALitDecideButton) {
    open();
    tap(food(1));
    EXPECT_TRUE(log.calls.empty());
    host->lit = &node(decideBtn());
    tap(work(1));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"scene.lighting_stop", "scene.target_lighting"}));
    EXPECT_EQ(host->lit, &node(decideBtn()));
}

TEST_F(PlanFlow, TheCardsAreTheTutorialsTargetsByTheirClassName) {
    EXPECT_EQ(node(food(1)).className(), "DailyFoodBtn");
    EXPECT_EQ(node(work(1)).className(), "DailyWorkBtn");
}

// The scene's shutdown during the title: back to the night, and the title's end never comes.
TEST_F(PlanFlow, AShutdownDuringTheTitleEndsIt) {
    host->front(plan.get());
    plan->run();
    runtime->stepFrames(10);
    plan->shutdown();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"scene.cancel_DailyOrder", "scene.threadEnd"}));
    runtime->stepFrames(DailyOrderScreen::kTitleFrames + DailyOrderScreen::kRevealFrames);
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_NIGHT);
    EXPECT_FALSE(runtime->visible("daily_order"));
    EXPECT_EQ(node(kPanel).mask(), nullptr);
}

// Torn down, it hears no taps, hands nothing back and cannot be opened again.
TEST_F(PlanFlow, RemovedItHearsNoTapsAndCannotRun) {
    open();
    plan->_remove();
    EXPECT_FALSE(runtime->visible("daily_order"));
    EXPECT_TRUE(log.calls.empty());
    quiet();
    for (const std::string& path : {food(1), work(1), decideBtn(), cancelBtn()}) {
        rt::Event click(rt::kClick);
        node(path).dispatch(click);
    }
    EXPECT_FALSE(heard("clickSound"));
    plan->shutdown();
    EXPECT_TRUE(log.calls.empty());
    EXPECT_THROW(plan->run(), rt::GameError);
}

}  // namespace
}  // namespace zelko::testing
