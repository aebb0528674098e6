#include "ui/dialogs/request/answer_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state/savedata.h"
#include "platform/display/clip.h"
#include "request_fixture.h"

namespace zelko::testing {
namespace {

using Calls = std::vector<std::string>;

struct TextCase {
    const char* name;
    const char* merit;
    const char* cost;
    const char* costText;
    const char* meritText;
};

class AnswerTexts : public RequestTest, public ::testing::WithParamInterface<TextCase> {};

// The cost in yen with its commas and the reward with a plus sign above 0, always under the
// experience caption.
TEST_P(AnswerTexts, CostAndRewardFilledIntoTheirTemplates) {
    const TextCase& c = GetParam();
    auto r = request("P", "お願い", c.merit, c.cost);
    dialog->setMissionData(r);
    EXPECT_EQ(dialogText("cost_txt"), c.costText);
    EXPECT_EQ(dialogText("merit_txt"), c.meritText);
    EXPECT_EQ(dialog->findAs<rt::Clip>("art._dialog.meritTitle")->currentLabel(), "expFrame");
    EXPECT_FALSE(dialog->visible) << "the scene shows it";
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerTexts,
                         ::testing::Values(TextCase{"Cheap", "STRESS", "300", "\\300", "-3"},
                                           TextCase{"Thousands", "STRESS", "1234567", "\\1,234,567", "-12345"},
                                           TextCase{"NoDrop", "STRESS", "50", "\\50", "0"}),
                         [](const auto& info) { return info.param.name; });

struct MeritCase {
    double reward;
    const char* text;
};

TEST(AnswerDialogMerit, APlusSignOnlyAboveZero) {
    for (const MeritCase& c : {MeritCase{5, "+5"}, MeritCase{1500, "+1500"}, MeritCase{0, "0"}, MeritCase{-3, "-3"}})
        EXPECT_EQ(AnswerDialog::meritText(c.reward), c.text) << c.reward;
}

// An experience reward comes from the game state's level; the texts of a second request
// replace the first's.
TEST_F(RequestTest, ASecondRequestReplacesTheTexts) {
    auto first = request("P", "お願い", "EXP", "300");
    const double reward = first->getReward(*main->_save);
    ASSERT_GT(reward, 0);
    dialog->setMissionData(request("P", "お願い", "STRESS", "900"));
    dialog->setMissionData(first);
    EXPECT_EQ(dialog->cost(), 300);
    EXPECT_EQ(dialog->meritVal(), reward);
    EXPECT_EQ(dialogText("cost_txt"), "\\300");
    EXPECT_EQ(dialogText("merit_txt"), "+" + std::to_string(static_cast<int>(reward)));
}

struct MoneyCase {
    const char* name;
    double money;
    bool accepted;
};

class AnswerYes : public RequestTest, public ::testing::WithParamInterface<MoneyCase> {};

// Yes pays only with the money for the cost; short of it, the cancel sound and the dialog stays.
TEST_P(AnswerYes, YesNeedsTheMoneyForTheCost) {
    const MoneyCase& c = GetParam();
    main->_save->setMoney(c.money);
    auto r = request("K", "お願い", "EXP", "1000");
    dialog->setMissionData(r);
    dialog->run();
    quiet();
    ASSERT_TRUE(tapYes());
    EXPECT_EQ(heard("cancelSound"), !c.accepted);
    EXPECT_EQ(dialog->visible, !c.accepted);
    EXPECT_EQ(log.calls, c.accepted ? Calls{"scene.simpleMissionYes"} : Calls{});
    if (c.accepted) { EXPECT_EQ(host->request, r); }
    EXPECT_EQ(main->_save->money(), c.money) << "the scene pays";
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerYes,
                         ::testing::Values(MoneyCase{"Plenty", 5000, true}, MoneyCase{"Exactly", 1000, true},
                                           MoneyCase{"Short", 999, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RequestTest, NoIsAlwaysOpenAlsoAfterARefusedYes) {
    main->_save->setMoney(0);
    dialog->setMissionData(request("K", "お願い", "EXP", "1000"));
    dialog->run();
    ASSERT_TRUE(tapYes());
    ASSERT_TRUE(tapNo());
    EXPECT_FALSE(dialog->visible);
    EXPECT_EQ(log.calls, Calls{"scene.simpleMissionNo"});
}

// Not a popup of the protocol: it shows at (0, 0) and its closes never hand back.
TEST_F(RequestTest, TheDialogShowsAtTheOriginAndNeverHandsBack) {
    dialog->setMissionData(request("N", "お願い"));
    for (bool finalize : {true, false}) {
        dialog->x = 50;
        dialog->run();
        EXPECT_TRUE(dialog->visible);
        EXPECT_EQ(dialog->x, 0);
        dialog->x = 50;
        if (finalize) dialog->finalize();
        else dialog->shutdown();
        EXPECT_FALSE(dialog->visible);
        EXPECT_EQ(dialog->x, 0);
    }
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(RequestTest, TheDialogsClipsStandStillAfterSetUp) {
    for (const char* clip : {"meritTitle", "yes_btn", "no_btn"})
        EXPECT_FALSE(dialog->findAs<rt::Clip>(std::string("art._dialog.") + clip)->isPlaying()) << clip;
}

TEST_F(RequestTest, AfterRemovalTheButtonsDoNothing) {
    main->_save->setMoney(5000);
    dialog->setMissionData(request("N", "お願い"));
    dialog->run();
    dialog->_remove();
    ASSERT_TRUE(tapYes());
    ASSERT_TRUE(tapNo());
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(dialog->visible);
}

// --- The bubble and the dialog together, the scene's steps played by the host ---

struct AnswerCase {
    const char* name;
    bool yes;
    const char* reply;
};

class RequestRoundTrip : public RequestTest, public ::testing::WithParamInterface<AnswerCase> {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        host->onEasyDialog = [this] {
            dialog->setMissionData(host->request);
            dialog->run();
        };
        host->onYes = [this] { bubble->setAgreeText(); };
        host->onNo = [this] { bubble->setDenyText(); };
    }
};

// A request arrives, the bubble's tap opens the dialog over it, the answer shows the reply,
// and the next tap closes the bubble and hands back.
TEST_P(RequestRoundTrip, ArrivalAnswerReplyAndClose) {
    const AnswerCase& c = GetParam();
    main->_save->setMoney(300);
    arrive(request("P", "新しいほうきがほしいんだ", "EXP", "300"));
    ASSERT_TRUE(tapBubble());
    EXPECT_TRUE(dialog->visible);
    // The dialog lies over the bubble: a tap there reaches the dialog, not the bubble.
    ASSERT_TRUE(runtime->tap("main.talkyMC.art.touchArea"));
    EXPECT_EQ(log.count("scene.call_easyDialog"), 1);

    quiet();
    ASSERT_TRUE(c.yes ? tapYes() : tapNo());
    EXPECT_FALSE(dialog->visible);
    EXPECT_TRUE(bubble->visible) << "the bubble stays in front";
    EXPECT_EQ(bubbleText(), c.reply);
    EXPECT_TRUE(heard("shujinVoiceSound"));

    ASSERT_TRUE(tapBubble());
    EXPECT_EQ(log.calls, (Calls{"scene.call_easyDialog", c.yes ? "scene.simpleMissionYes" : "scene.simpleMissionNo",
                                "scene.close_talkyMC", "scene.threadEnd"}));
    EXPECT_FALSE(bubble->visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, RequestRoundTrip,
                         ::testing::Values(AnswerCase{"Accept", true, "ありがとう"}, AnswerCase{"Decline", false, "ちぇっ"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelko::testing
