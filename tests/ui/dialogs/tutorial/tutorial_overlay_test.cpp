#include "ui/dialogs/tutorial/tutorial_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/store/my_file_object.h"
#include "platform/display/text_field.h"
#include "ui/dialogs/tutorial/tutorial_fixture.h"
#include "ui/dialogs/tutorial/tutorial_steps.h"

namespace zelko::testing {
namespace {

using C = TutorialControl;

// Compares whole entries, so a search for "tap plot" does not find "tap plot2". It says nothing
// about the order of the calls or how often one was made.
bool has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(TutorialTest, AFreshStoreGetsThirtyOneOpenSlotsAndTheOpeningIsDue) {
    const rt::Value* flags = key(TutorialPop::kDataKey);
    ASSERT_TRUE(flags && flags->isArray());
    EXPECT_EQ(flags->asArray().size(), 31u);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(slot(i), 0) << i;
    EXPECT_EQ(key(TutorialPop::kDoneKey), nullptr);
    EXPECT_FALSE(tutorial->visible);

    // Only setMasta is called here, not run, so the page, the dim and the slot number must already
    // be in place before the scenario runs.
    EXPECT_TRUE(tutorial->setMasta("OP"));
    EXPECT_EQ(tutorial->dialogFrame(), 1);
    EXPECT_TRUE(part("_bg").visible);
    EXPECT_EQ(tutorial->saveNo(), 0);
}

// The labels are the scenario keys in slot order, and none stands on a frame whose step would
// leave a pointer, a wait or an armed result behind when a refused scenario is prepared (the
// stress page only shows its arrow).
TEST_F(TutorialTest, TheLabelsStandInSlotOrderOnFramesWithoutSideEffects) {
    const std::vector<std::string> keys{"OP", "BUILD", "PRISONER", "EMPLOYEE", "HOSOKU", "PLAN", "ORDER", "DAY", "DAYEND", "AFTER"};
    const auto& labels = tutorial->dialog().labels();
    ASSERT_EQ(labels.size(), keys.size());
    using A = TutorialStep::Action;
    // The loop never calls run, so each label is seen just as setMasta leaves it, and the state of
    // one round carries over into the next.
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(labels[i].name, keys[i]);
        const A action = tutorialStep(labels[i].frame).action;
        EXPECT_TRUE(action == A::None || action == A::StopDialog || action == A::Clear || action == A::HideArrow ||
                    action == A::ArrowToStress)
            << keys[i];
        // Nothing is built, taken in or hired here and no slot is set, so the scenarios after the
        // opening all have to answer due. The opening's own answer is left to the test above.
        EXPECT_TRUE(tutorial->setMasta(keys[i]) || keys[i] == "OP") << keys[i];
        EXPECT_EQ(tutorial->saveNo(), static_cast<int>(i));
        EXPECT_EQ(tutorial->pushTarget(), nullptr) << keys[i];
        EXPECT_FALSE(tutorial->isWaiting()) << keys[i];
        EXPECT_FALSE(tutorial->resultArmed()) << keys[i];
    }
    EXPECT_GE(tutorial->dialog().totalFrames(), 42) << "the goal page is reached by taps";
}

TEST_F(TutorialTest, EveryPageShowsItsOwnTextWithMarkUp) {
    auto& texts = static_cast<rt::Clip&>(part("_dialog.textMasta"));
    for (int f = 1; f <= 41; ++f) {
        texts.gotoAndStop(f);
        auto* page = texts.findAs<rt::TextField>("t" + std::to_string(f));
        ASSERT_NE(page, nullptr) << f;
        EXPECT_FALSE(page->text().empty()) << f;
        // Page 1 has no page before it, so it is checked against t2. The other pages are checked
        // against the text of the page before, which must be gone once the clip has moved on.
        EXPECT_EQ(texts.findAs<rt::TextField>("t" + std::to_string(f == 1 ? 2 : f - 1)), nullptr) << "one text per page";
    }
    texts.gotoAndStop(1);
    auto& first = *texts.findAs<rt::TextField>("t1");
    EXPECT_EQ(first.text(), "ようこそ新しい所長さん！");
    // Text in a single format would be one run. More than one run shows that the mark-up became
    // formatting, and the comparison above shows that no tags stayed in the text.
    EXPECT_GT(first.runs().size(), 1u) << "the greeting is coloured";
}

// One question put to setMasta: the store and the prison before it, then the expected answer, the
// value of one slot and whether the store was written.
struct DueCase {
    const char* name;
    const char* key;
    int doneSlot;  // -1: none
    bool completed;
    bool jail;
    int prisoners, guards;
    bool due;
    int slot;     // the slot looked at afterwards
    int flag;     // its value
    bool written;
};

class TutorialDue : public TutorialTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(TutorialDue, AnswersWhetherTheScenarioIsDueAndMarksWhatThePrisonAlreadyHas) {
    const DueCase& c = GetParam();
    if (c.doneSlot >= 0) markSlot(c.doneSlot);
    if (c.completed) main->storeInt(TutorialPop::kDoneKey, 1);
    if (c.jail) buildJail();
    prisoners(c.prisoners);
    guards(c.guards);
    // Read after all the preparation, so that only writes made by setMasta itself can raise the
    // counter above it.
    const int before = writes();

    EXPECT_EQ(tutorial->setMasta(c.key), c.due);
    EXPECT_EQ(tutorial->dialog().currentLabel(), c.key) << "the dialog moves whatever the answer";
    EXPECT_EQ(slot(c.slot), c.flag);
    EXPECT_EQ(writes() > before, c.written);
}

// Three scenarios close on what the prison already has: BUILD on a jail, PRISONER on the fifth
// prisoner and EMPLOYEE on the first guard. Each of these refusals sets its slot and writes, even
// where the slot was already 1, as in BuildDoneWithJail. HOSOKU and DAYEND are refused because
// their slot is set, without a write. PLAN is still due with slot 5 set, and only the done key
// refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialDue,
    ::testing::Values(DueCase{"Opening", "OP", -1, false, false, 0, 0, true, 0, 0, false},
                      DueCase{"CompletedPlan", "PLAN", -1, true, false, 0, 0, false, 5, 0, false},
                      DueCase{"CompletedBuild", "BUILD", -1, true, false, 0, 0, false, 1, 0, false},
                      DueCase{"PlanDoneStillDue", "PLAN", 5, false, false, 0, 0, true, 5, 1, false},
                      DueCase{"BuildWithoutJail", "BUILD", -1, false, false, 0, 0, true, 1, 0, false},
                      DueCase{"BuildWithJail", "BUILD", -1, false, true, 0, 0, false, 1, 1, true},
                      DueCase{"BuildDoneWithJail", "BUILD", 1, false, true, 0, 0, false, 1, 1, true},
                      DueCase{"FourPrisoners", "PRISONER", -1, false, true, 4, 0, true, 2, 0, false},
                      DueCase{"FivePrisoners", "PRISONER", -1, false, true, 5, 0, false, 2, 1, true},
                      DueCase{"NoGuard", "EMPLOYEE", -1, false, true, 5, 0, true, 3, 0, false},
                      DueCase{"OneGuard", "EMPLOYEE", -1, false, true, 5, 1, false, 3, 1, true},
                      DueCase{"HosokuDone", "HOSOKU", 4, false, true, 5, 1, false, 4, 1, false},
                      DueCase{"DayEndDone", "DAYEND", 8, false, true, 5, 1, false, 8, 1, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(TutorialTest, ADoneScenarioClearsThePointerLeftBehind) {
    ASSERT_TRUE(begin("BUILD"));
    tapTo(10);
    ASSERT_EQ(tutorial->pushTarget(), &screen->of(C::BuildButton));
    // Slot 4 belongs to HOSOKU, so the next setMasta answers false. No run follows such an answer,
    // which is why setMasta itself has to clear the pointer and stop the lighting.
    markSlot(4);
    screen->take();
    EXPECT_FALSE(tutorial->setMasta("HOSOKU"));
    EXPECT_EQ(tutorial->pushTarget(), nullptr);
    EXPECT_FALSE(tutorial->isWaiting());
    EXPECT_TRUE(has(screen->take(), "lighting_stop"));
}

TEST_F(TutorialTest, TheDimTakesEveryTapAndTurnsThePage) {
    ASSERT_TRUE(begin("OP"));
    // The overlay was added to the stage after the screen, so with its dim showing it takes this
    // tap first: page 1 becomes page 2 and the button's listener does not run.
    tapControl(C::BuildButton);
    EXPECT_EQ(tutorial->dialogFrame(), 2);
    EXPECT_FALSE(has(screen->calls, "tap btn1"));
}

// Build: the build button, the first room card, then any free plot; only the control pointed
// at acts, taps on the overlay wait, and the close records nothing before the jail exists.
TEST_F(TutorialTest, BuildingLeadsFromControlToControlAndOnlyThePointedOneActs) {
    ASSERT_TRUE(begin("BUILD"));
    EXPECT_FALSE(part("_bg").visible);
    EXPECT_TRUE(has(screen->take(), "tutorialViewing"));
    tapTo(10);
    rt::DisplayObject& btn1 = screen->of(C::BuildButton);
    EXPECT_EQ(tutorial->pushTarget(), &btn1);
    EXPECT_TRUE(tutorial->isWaiting());
    EXPECT_TRUE(has(screen->calls, "lighting btn1"));
    auto& arrow = static_cast<rt::Clip&>(part("yajirushi"));
    EXPECT_TRUE(arrow.visible);
    EXPECT_TRUE(arrow.isPlaying());
    EXPECT_EQ(arrow.x, 540);
    // The button's origin is at 880 + 30 = 910 on the stage and its face reaches 30 above that.
    // The arrow therefore stands half its own height above the button's top edge at 880.
    EXPECT_DOUBLE_EQ(arrow.y, 910 - 30 - arrow.height() / 2);
    EXPECT_EQ(arrow.rotation, 0);

    tapBox();
    EXPECT_EQ(tutorial->dialogFrame(), 10) << "the overlay waits for the control";
    // Both controls ask checkTarget before acting and are refused, because the pointer is on
    // neither of them.
    tapControl(C::PrisonerButton);
    tapAt(screen->plot());
    EXPECT_FALSE(has(screen->calls, "tap shujin_btn"));
    EXPECT_FALSE(has(screen->calls, "tap plot"));

    // The checkTarget call that lets the button act also turns the page, so the pointer is already
    // on the next control when the tap returns.
    tapControl(C::BuildButton);
    EXPECT_TRUE(has(screen->calls, "tap btn1"));
    EXPECT_EQ(tutorial->dialogFrame(), 11);
    EXPECT_EQ(tutorial->pushTarget(), &screen->of(C::FirstRoomCard));

    tapControl(C::FirstRoomCard);
    EXPECT_EQ(tutorial->dialogFrame(), 12);
    // Any free plot will do, so this page waits through awaitsPlot instead of an arrow over one
    // control.
    EXPECT_TRUE(tutorial->awaitsPlot());
    EXPECT_FALSE(arrow.visible);
    tapBox();
    EXPECT_EQ(tutorial->dialogFrame(), 12);

    screen->take();
    const int before = writes();
    tapAt(screen->plot());
    EXPECT_TRUE(has(screen->calls, "tap plot"));
    EXPECT_TRUE(has(screen->calls, "tutorialClose"));
    EXPECT_FALSE(tutorial->visible);
    EXPECT_EQ(tutorial->x, TutorialPop::kOffScreenX);
    EXPECT_FALSE(tutorial->awaitsPlot());
    EXPECT_EQ(slot(1), 0) << "no jail yet";
    EXPECT_EQ(writes(), before);
}

// Starts every test with one jail already built, so BUILD would no longer be due here while the
// later scenarios can be run.
class TutorialIntake : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        buildJail();
    }
    // Prisoner intake to its last page with five prisoners taken in.
    void throughIntake() {
        ASSERT_TRUE(begin("PRISONER"));
        tapTo(15);
        tapControl(C::PrisonerButton);
        tapControl(C::FirstPersonCard);
        ASSERT_EQ(tutorial->dialogFrame(), 17);
        // The count is set before each tap because the buy page goes by the number of prisoners it
        // finds when checkTarget is asked. With 1 to 4 it stays on page 17, and with 5 it turns to
        // 18, from where text pages lead to 21.
        for (int n = 1; n <= 5; ++n) {
            prisoners(n);
            tapControl(C::BuyButton);
        }
        tapTo(21);
    }
};

TEST_F(TutorialIntake, TheBuyStepHoldsUntilTheFifthPrisonerAndThenRecordsTheIntake) {
    ASSERT_TRUE(begin("PRISONER"));
    EXPECT_TRUE(part("_bg").visible);
    tapTo(15);
    EXPECT_FALSE(part("_bg").visible);
    tapControl(C::PrisonerButton);
    tapControl(C::FirstPersonCard);
    ASSERT_EQ(tutorial->pushTarget(), &screen->of(C::BuyButton));
    // Letting a tap through and turning the page are separate here: each of these four taps
    // reaches the button, as the count below shows, while the page stays.
    for (int n = 1; n <= 4; ++n) {
        prisoners(n);
        tapControl(C::BuyButton);
        EXPECT_EQ(tutorial->dialogFrame(), 17) << n;
    }
    EXPECT_EQ(std::count(screen->calls.begin(), screen->calls.end(), "tap buy_btn"), 4);
    const int before = writes();
    prisoners(5);
    tapControl(C::BuyButton);
    EXPECT_EQ(tutorial->dialogFrame(), 18);
    EXPECT_EQ(slot(2), 1);
    EXPECT_GT(writes(), before);
}

// Text pages keep the box where the page before placed it: on a tall display it follows the
// edge once, not again on every page.
TEST_F(TutorialIntake, TextPagesAfterAnUpperBoxKeepItsPlaceOnATallDisplay) {
    main->displaynHeight = 1160;
    ASSERT_TRUE(begin("PRISONER"));
    tapTo(15);
    // Calling checkTarget with each control turns the page as a tap on it would, but does not
    // depend on what lies under the finger on the taller display.
    EXPECT_TRUE(tutorial->checkTarget(&screen->of(C::PrisonerButton)));
    EXPECT_TRUE(tutorial->checkTarget(&screen->of(C::FirstPersonCard)));
    prisoners(5);
    EXPECT_TRUE(tutorial->checkTarget(&screen->of(C::BuyButton)));
    ASSERT_EQ(tutorial->dialogFrame(), 18);
    for (int f = 19; f <= 21; ++f) {
        tapBox();
        ASSERT_EQ(tutorial->dialogFrame(), f);
        // The upper box is moved up by 100 once, from -152.6 to -252.6. A second shift on a later
        // text page would give -352.6.
        EXPECT_DOUBLE_EQ(part("_dialog._box").y, -252.6) << f;
    }
}

// The opening's text pages and the goal page leave the box where it stands.
TEST_F(TutorialIntake, TheOpeningPagesAndTheGoalPageLeaveTheBoxWhereItIs) {
    ASSERT_TRUE(begin("OP"));
    for (int f = 2; f <= 5; ++f) {
        // Each turn starts from another value, 42 to 45, so a page that placed the box itself
        // would be caught wherever it put it.
        part("_dialog._box").y = 40 + f;
        tapBox();
        ASSERT_EQ(tutorial->dialogFrame(), f);
        EXPECT_EQ(part("_dialog._box").y, 40 + f) << f;
    }
    ASSERT_TRUE(begin("AFTER"));
    tapTo(40);
    part("_dialog._box").y = 17;
    tapBox();
    ASSERT_EQ(tutorial->dialogFrame(), 41);
    EXPECT_EQ(part("_dialog._box").y, 17);
}

// "BUILD" shown again after its low box was fitted to a tall display keeps that box on its
// first pages without shifting it a second time.
TEST_F(TutorialTest, ABoxLeftWhereItStandsIsNotShiftedAgain) {
    main->displaynHeight = 1160;
    ASSERT_TRUE(begin("BUILD"));
    tapTo(10);
    ASSERT_DOUBLE_EQ(part("_dialog._box").y, 349.5);
    ASSERT_TRUE(begin("BUILD"));
    EXPECT_EQ(tutorial->dialogFrame(), 6);
    // f is the page the tap leads to, so each round checks page f - 1: pages 6, 7 and 8 in the
    // loop and page 9 after it. A second shift would move the box from 349.5 to 449.5.
    for (int f = 7; f <= 9; ++f) {
        EXPECT_DOUBLE_EQ(part("_dialog._box").y, 349.5) << f - 1;
        EXPECT_DOUBLE_EQ(part("_dialog.textMasta").y, 349.5) << f - 1;
        tapBox();
    }
    EXPECT_DOUBLE_EQ(part("_dialog._box").y, 349.5);
}

TEST_F(TutorialIntake, TheEndOfTheIntakeRunsTheHiring) {
    throughIntake();
    screen->take();
    // The intake's effects are stopped first, so that the voice checked below comes from the
    // hiring.
    quiet();
    // This tap on the last intake page starts EMPLOYEE from inside the overlay. The test does not
    // call begin again, yet the scene must be told of the new scenario.
    tapBox();
    EXPECT_EQ(tutorial->dialogFrame(), 22);
    EXPECT_TRUE(tutorial->visible);
    EXPECT_TRUE(has(screen->take(), "tutorialViewing"));
    EXPECT_TRUE(heard("naviVoiceSound"));
    EXPECT_TRUE(part("_bg").visible);
}

// A hiring that is not due leaves the overlay up on its first page, and taps go on from there.
TEST_F(TutorialIntake, AHiringNotDueLeavesTheOverlayOnItsFirstPage) {
    throughIntake();
    // One guard makes EMPLOYEE not due. The dialog still moves to page 22 and slot 3 is still set,
    // but the scenario is not run, so the scene gets no tutorialViewing.
    guards(1);
    screen->take();
    tapBox();
    EXPECT_EQ(tutorial->dialogFrame(), 22);
    EXPECT_TRUE(tutorial->visible);
    EXPECT_EQ(slot(3), 1);
    EXPECT_FALSE(has(screen->take(), "tutorialViewing"));
    tapBox();
    EXPECT_EQ(tutorial->dialogFrame(), 23);
}

// Art drawn from its corner rather than round its origin is pointed at its middle all the same.
TEST_F(TutorialTest, TheArrowStandsOverTheMiddleOfAControlDrawnFromItsCorner) {
    // The face normally covers -50 to 50 across and -30 to 30 down. Moved by half its size it
    // covers 0 to 100 and 0 to 60, so its middle is at 540 + 50 = 590 and its top edge at 910.
    rt::DisplayObject& face = *static_cast<rt::Clip&>(screen->of(C::BuildButton)).getChildAt(0);
    face.x += StandInScreen::kW / 2;
    face.y += StandInScreen::kH / 2;
    ASSERT_TRUE(begin("BUILD"));
    tapTo(10);
    auto& arrow = static_cast<rt::Clip&>(part("yajirushi"));
    EXPECT_EQ(arrow.x, 540 + StandInScreen::kW / 2);
    EXPECT_DOUBLE_EQ(arrow.y, 910 - arrow.height() / 2);
}

TEST_F(TutorialIntake, TheStressPageChainsIntoThePlanWithTheStandbyButton) {
    ASSERT_TRUE(begin("HOSOKU"));
    auto& arrow = static_cast<rt::Clip&>(part("yajirushi"));
    EXPECT_TRUE(arrow.visible);
    EXPECT_EQ(arrow.rotation, 180);
    // The gauge is near the top of the screen, so the arrow is turned round and stands below it:
    // the lower edge is at 40 + 30 = 70, and half the arrow's height is added.
    EXPECT_DOUBLE_EQ(arrow.y, 40 + 30 + arrow.height() / 2);
    EXPECT_EQ(tutorial->pushTarget(), nullptr);
    EXPECT_FALSE(tutorial->isWaiting());

    // One tap ends HOSOKU, records slot 4 and goes straight on to page 27, the first of PLAN. The
    // next tap reaches page 28, which points at the standby button.
    tapBox();
    EXPECT_EQ(slot(4), 1);
    EXPECT_EQ(tutorial->dialogFrame(), 27);
    EXPECT_FALSE(arrow.visible);
    tapBox();
    EXPECT_EQ(tutorial->pushTarget(), &screen->of(C::StandbyButton));
    screen->take();
    tapControl(C::StandbyButton);
    const auto calls = screen->take();
    EXPECT_TRUE(has(calls, "tap standbyMC"));
    EXPECT_TRUE(has(calls, "tutorialClose"));
    EXPECT_FALSE(tutorial->visible);
    EXPECT_EQ(tutorial->dialogFrame(), 28) << "the scene reads the page after the tap";
    EXPECT_EQ(slot(5), 1);
}

TEST_F(TutorialIntake, TheFirstFoodLeadsToTheFirstWorkAndTheDecideButton) {
    ASSERT_TRUE(begin("ORDER"));
    EXPECT_TRUE(part("_bg").visible);
    tapTo(30);
    EXPECT_EQ(tutorial->pushTarget(), &screen->of(C::FirstFood));
    tapControl(C::FirstFood);
    EXPECT_TRUE(has(screen->calls, "tap food1"));
    EXPECT_EQ(tutorial->dialogFrame(), 31);
    EXPECT_EQ(tutorial->pushTarget(), &screen->of(C::FirstWork));
    EXPECT_TRUE(tutorial->isWaiting());

    // The second card is a work card too, but not the one pointed at, so checkTarget refuses it
    // and the page stays at 31.
    tapAt(screen->work2());
    EXPECT_FALSE(has(screen->calls, "tap work2")) << "a work the tutorial refuses chooses nothing";
    tapControl(C::FirstWork);
    EXPECT_EQ(tutorial->dialogFrame(), 32);
    EXPECT_EQ(tutorial->pushTarget(), &screen->of(C::DecideButton));
    tapControl(C::DecideButton);
    EXPECT_TRUE(has(screen->calls, "tap decide_btn"));
    EXPECT_FALSE(tutorial->visible);
    EXPECT_EQ(slot(6), 1);
}

// The plan's cancel hides the overlay: nothing is recorded and the pointer stays until the
// plan's next start clears it.
TEST_F(TutorialIntake, AHiddenOverlayKeepsItsPointerUntilThePlanStartsAgain) {
    ASSERT_TRUE(begin("ORDER"));
    tapTo(30);
    tutorial->visible = false;
    // The pointer is still on the first food, so the decide button is refused although the overlay
    // is hidden. A control must therefore ask the overlay only while it is visible.
    EXPECT_FALSE(tutorial->checkTarget(&screen->of(C::DecideButton)));
    EXPECT_EQ(slot(6), 0);
    EXPECT_TRUE(tutorial->setMasta("ORDER"));
    EXPECT_EQ(tutorial->pushTarget(), nullptr);
    // With the pointer cleared, checkTarget no longer holds this button back.
    EXPECT_TRUE(tutorial->checkTarget(&screen->of(C::DecideButton)));
}

// One scenario tapped through to its close on a given day. forced tells whether ForcedCallResult
// has to follow the close.
struct CloseCase {
    const char* name;
    const char* key;
    int days;
    bool forced;
    int completed;  // tutorial_compFlg after the close
};

class TutorialClose : public TutorialIntake, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TutorialClose, TheCloseTellsTheSceneAndEndsTheTutorialFromTheThirdDay) {
    const CloseCase& c = GetParam();
    state().setDays(c.days);
    ASSERT_TRUE(begin(c.key));
    const int first = tutorial->dialogFrame();
    // The limit of ten taps makes an overlay that does not close fail the next check instead of
    // looping on.
    for (int i = 0; i < 10 && tutorial->visible; ++i) tapBox();
    ASSERT_FALSE(tutorial->visible);
    EXPECT_GT(tutorial->dialogFrame(), first);
    EXPECT_TRUE(heard("closeSound"));
    auto calls = screen->take();
    auto close = std::find(calls.begin(), calls.end(), "tutorialClose");
    ASSERT_NE(close, calls.end());
    // The search starts at tutorialClose, so the result call counts only when it comes after the
    // close.
    EXPECT_EQ(std::find(close, calls.end(), "ForcedCallResult") != calls.end(), c.forced);
    EXPECT_FALSE(tutorial->resultArmed());
    EXPECT_EQ(main->storedInt(TutorialPop::kDoneKey), c.completed);
    // The done key decides the later scenarios: AFTER is still due after a close on day 1 or 2,
    // and refused after the one on day 3.
    EXPECT_EQ(tutorial->setMasta("AFTER"), c.completed == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialClose,
                         ::testing::Values(CloseCase{"Day", "DAY", 1, false, 0}, CloseCase{"DayEnd", "DAYEND", 1, true, 0},
                                           CloseCase{"DayEndSecondDay", "DAYEND", 2, true, 0},
                                           CloseCase{"DayThirdDay", "DAY", 3, false, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TutorialIntake, TheGoalBannerHoldsTheLastPageAndItsCloseEndsTheTutorial) {
    ASSERT_TRUE(begin("AFTER"));
    EXPECT_TRUE(part("_bg").visible);
    tapTo(41);
    auto& goal = static_cast<rt::Clip&>(part("mokuhyouMC"));
    EXPECT_TRUE(goal.visible);
    EXPECT_TRUE(goal.isPlaying());
    EXPECT_TRUE(tutorial->isWaiting());
    tapBox();
    EXPECT_TRUE(tutorial->visible) << "the banner is still coming";

    // Once the banner has played to its end frame it stops there and the wait is lifted, so the
    // same tap that was ignored above now closes the overlay.
    runtime->stepFrames(TutorialPop::kGoalEndFrame);
    EXPECT_FALSE(goal.isPlaying());
    EXPECT_EQ(goal.currentFrame(), TutorialPop::kGoalEndFrame);
    EXPECT_FALSE(tutorial->isWaiting());
    const int before = writes();
    tapBox();
    EXPECT_FALSE(tutorial->visible);
    EXPECT_EQ(main->storedInt(TutorialPop::kDoneKey), 1);
    EXPECT_GT(writes(), before);
    EXPECT_EQ(slot(9), 1);
    EXPECT_FALSE(tutorial->setMasta("DAY"));
    EXPECT_FALSE(tutorial->setMasta("PLAN"));
}

// taps counts the speech box taps after the first page. -1 marks the case that goes through the
// prisoner button, since text taps alone do not get past page 15.
struct FitCase {
    const char* name;
    const char* key;
    int taps;
    double boxY;
};

class TutorialFit : public TutorialTest, public ::testing::WithParamInterface<FitCase> {};

// On a display 1160 high, boxes in the lower or upper part follow the edge by 100.
TEST_P(TutorialFit, BoxesNearTheEdgesFollowATallDisplay) {
    const FitCase& c = GetParam();
    main->displaynHeight = 1160;
    ASSERT_TRUE(tutorial->setMasta(c.key));
    tutorial->run();
    for (int i = 0; i < c.taps; ++i) tapBox();
    if (c.taps < 0) {  // the prisoner button leads to the person list
        tapTo(15);
        EXPECT_TRUE(tutorial->checkTarget(&screen->of(C::PrisonerButton)));
    }
    // The box and its text are moved separately and must end at the same height, while the text
    // keeps its own offset from the left.
    EXPECT_DOUBLE_EQ(part("_dialog._box").y, c.boxY);
    EXPECT_DOUBLE_EQ(part("_dialog.textMasta").y, c.boxY);
    EXPECT_EQ(part("_dialog._box").x, 0);
    EXPECT_EQ(part("_dialog.textMasta").x, TutorialPop::kTextOffsetX);
}

// The low box goes from 249.5 to 349.5, and the next page ends at the same value instead of adding
// another 100. The high box goes from -152.6 to -252.6, and the centred one stays at 0.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialFit,
                         ::testing::Values(FitCase{"Low", "PRISONER", 0, 349.5}, FitCase{"LowAgain", "PRISONER", 1, 349.5},
                                           FitCase{"High", "PRISONER", -1, -252.6}, FitCase{"Centre", "DAY", 0, 0},
                                           FitCase{"Standby", "PLAN", 1, -88}, FitCase{"Plan", "ORDER", 0, 238}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelko::testing
