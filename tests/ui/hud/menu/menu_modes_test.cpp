#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace zelko::testing {
namespace {

struct ModeCase {
    const char* name;
    void (BuildMenu::*request)();
    const char* label;
    const char* list;
    bool headingFades;
    bool nextArrow;
};

class MenuModes : public MenuTest, public ::testing::WithParamInterface<ModeCase> {};

// Each bottom-bar button opens its mode: the backdrop plays, and on its last frame the mode's
// list (with the heading, except in training) fades in; the other lists stay hidden.
TEST_P(MenuModes, OpenTheirListAfterTheBackdropsOpening) {
    const ModeCase& c = GetParam();
    level(9);
    request(c.request);
    EXPECT_TRUE(heard("openSound"));
    EXPECT_TRUE(menu->visible);
    EXPECT_FALSE(menu->isOpening()) << "on frame 1 until the first frame";
    runtime.stepFrames(1);
    EXPECT_TRUE(menu->isOpening());
    for (const char* list : {"roomsMC", "ichiranMC", "skillMenu"}) EXPECT_FALSE(shown(list)) << list << " during the opening";

    runtime.stepFrames(BuildMenu::kBgOpenFrame - 2);
    EXPECT_EQ(clip("_bg").currentFrame(), BuildMenu::kBgOpenFrame);
    EXPECT_FALSE(clip("_bg").isPlaying());
    EXPECT_FALSE(menu->isOpening());
    EXPECT_TRUE(shown(c.list));
    EXPECT_EQ(at(c.list).alpha, 0);
    runtime.advanceMs(BuildMenu::kFadeMs + 50);
    EXPECT_EQ(at(c.list).alpha, 1);
    EXPECT_EQ(at("_midashi").alpha, c.headingFades ? 1 : 0);
    for (const char* list : {"roomsMC", "ichiranMC", "skillMenu"}) {
        if (std::string(list) != c.list) {
            EXPECT_FALSE(shown(list)) << list;
        }
    }
    EXPECT_EQ(clip("_midashi").currentLabel(), c.label);
    EXPECT_EQ(clip("detailBox").currentLabel(), c.label);
    EXPECT_FALSE(shown("detailBox"));
    EXPECT_FALSE(shown("prev_btn"));
    EXPECT_EQ(shown("next_btn"), c.nextArrow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuModes,
    ::testing::Values(ModeCase{"Shujin", &BuildMenu::toShujinMode, "shujinFrame", "ichiranMC", true, true},
                      ModeCase{"Kanshu", &BuildMenu::toKanshuMode, "kanshuFrame", "ichiranMC", true, false},
                      ModeCase{"Skill", &BuildMenu::toSkillMode, "skillFrame", "skillMenu", false, false},
                      ModeCase{"Extend", &BuildMenu::toExtendMode, "extendFrame", "roomsMC", true, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(MenuTest, QueriesFollowTheModeAndClosingReleasesIt) {
    open(&BuildMenu::toExtendMode);
    EXPECT_TRUE(menu->isExtendMode());
    EXPECT_FALSE(menu->isSkillMode());
    open(&BuildMenu::toSkillMode);
    EXPECT_TRUE(menu->isSkillMode());
    EXPECT_FALSE(menu->isExtendMode());
    menu->shutdown();
    EXPECT_EQ(menu->mode(), MenuMode::Closed);
    EXPECT_FALSE(menu->isSkillMode());
}

// The record mode has no list: it opens the menu on the heading alone, and asked for again
// closes it.
TEST_F(MenuTest, TheRecordModeOpensWithNoListAndClosesWhenAskedAgain) {
    request(&BuildMenu::toSettingMode);
    EXPECT_TRUE(heard("openSound"));
    EXPECT_TRUE(menu->visible);
    settle();
    EXPECT_EQ(menu->mode(), MenuMode::Setting);
    for (const char* part : {"roomsMC", "ichiranMC", "skillMenu", "detailBox", "next_btn", "prev_btn"})
        EXPECT_FALSE(shown(part)) << part;
    quiet();
    request(&BuildMenu::toSettingMode);
    EXPECT_TRUE(heard("cancelSound"));
    EXPECT_FALSE(menu->visible);
    EXPECT_EQ(menu->mode(), MenuMode::Closed);
}

// The button of the open mode closes the menu with the cancel sound and saves what changed.
TEST_F(MenuTest, TheOpenModeRequestedAgainClosesAndSavesPendingChanges) {
    open(&BuildMenu::toShujinMode);
    menu->setChanged();
    quiet();
    request(&BuildMenu::toShujinMode);
    EXPECT_TRUE(heard("cancelSound"));
    EXPECT_FALSE(heard("openSound"));
    EXPECT_FALSE(menu->visible);
    EXPECT_EQ(menu->mode(), MenuMode::Closed);
    EXPECT_EQ(clip("_bg").currentFrame(), 1);
    const auto& calls = host->log;
    EXPECT_TRUE(calls.has("scene.close_notice"));
    EXPECT_TRUE(calls.has("scene.stop_glossyMCs"));
    ASSERT_TRUE(calls.has("scene.toSaved"));
    EXPECT_LT(calls.indexOf("scene.toSaved"), calls.indexOf("scene.threadEnd"));

    // Nothing changed since: the next close saves nothing.
    open(&BuildMenu::toShujinMode);
    quiet();
    request(&BuildMenu::toShujinMode);
    EXPECT_TRUE(host->log.has("scene.threadEnd"));
    EXPECT_FALSE(host->log.has("scene.toSaved"));
}

// Another popup in front shuts the menu down without handing back; the change stays pending
// until the next finalize. Every front change closes the notice and the lit plots, also while
// the menu is closed.
TEST_F(MenuTest, AnotherPopupInFrontShutsItDownAndTheChangeWaits) {
    open(&BuildMenu::toKanshuMode);
    menu->setChanged();
    quiet();
    host->front(nullptr);
    EXPECT_FALSE(menu->visible);
    EXPECT_FALSE(host->log.has("scene.threadEnd"));
    EXPECT_FALSE(host->log.has("scene.toSaved"));
    EXPECT_TRUE(host->log.has("scene.close_notice"));

    quiet();
    host->front(nullptr);
    EXPECT_TRUE(host->log.has("scene.close_notice"));
    EXPECT_TRUE(host->log.has("scene.stop_glossyMCs"));

    open(&BuildMenu::toKanshuMode);
    menu->finalize();
    EXPECT_TRUE(host->log.has("scene.toSaved"));
}

// A request for another mode while the opening plays changes the mode; the opening ends in it.
TEST_F(MenuTest, AModeRequestDuringTheOpeningEndsTheOpeningInThatMode) {
    level(9);
    request(&BuildMenu::toShujinMode);
    runtime.stepFrames(3);
    quiet();
    request(&BuildMenu::toExtendMode);
    EXPECT_TRUE(host->log.calls.empty()) << host->log.calls.front();
    EXPECT_EQ(clip("_bg").currentFrame(), 4);
    settle();
    EXPECT_TRUE(shown("roomsMC"));
    EXPECT_FALSE(shown("ichiranMC"));
    EXPECT_EQ(clip("_midashi").currentLabel(), "extendFrame");
}

// Open in one mode, a request for another runs the opening again in the new mode.
TEST_F(MenuTest, AnotherModeWhileOpenPlaysTheOpeningAgain) {
    open(&BuildMenu::toShujinMode);
    quiet();
    request(&BuildMenu::toKanshuMode);
    EXPECT_TRUE(heard("openSound"));
    EXPECT_TRUE(menu->visible);
    EXPECT_FALSE(shown("ichiranMC"));
    settle();
    EXPECT_TRUE(shown("ichiranMC"));
    EXPECT_EQ(clip("_midashi").currentLabel(), "kanshuFrame");
}

// A game-state change reloads the list of the menu in front and keeps its detail open; while
// building, or while the menu is not in front, nothing is reloaded.
TEST_F(MenuTest, GameStateChangesReloadTheListExceptWhileBuilding) {
    level(9);
    open(&BuildMenu::toShujinMode);
    tap("ichiranMC.item1");
    save->setPrisoner(1, 4);
    EXPECT_EQ(text("ichiranMC.item1.num_txt"), "4人");
    EXPECT_TRUE(shown("detailBox"));

    open(&BuildMenu::toExtendMode);
    tap("roomsMC.item1");
    ASSERT_TRUE(menu->isPutStandby());
    save->setPrisoner(1, 5);
    EXPECT_TRUE(menu->isPutStandby());
    EXPECT_TRUE(shown("pleaseMC"));

    menu->shutdown();
    host->front(nullptr);
    save->setPrisoner(1, 6);
    EXPECT_FALSE(menu->visible);
}

// Records what the detail's actions are told.
struct LoggedActions : MenuActions {
    CallLog& log;
    bool answer = true;
    explicit LoggedActions(CallLog& l) : log(l) {}
    static const char* nameOf(Button b) { return b == Button::Buy ? "buy" : "dec"; }
    void press(Button b) override { log.add(std::string("actions.press.") + nameOf(b)); }
    void release(Button b) override { log.add(std::string("actions.release.") + nameOf(b)); }
    void leave(Button b) override { log.add(std::string("actions.leave.") + nameOf(b)); }
    void play_loop() override { log.add("actions.play_loop"); }
    bool call_checkDialog() override {
        log.add("actions.call_checkDialog");
        return answer;
    }
    void end() override { log.add("actions.end"); }
};

// The buy and decrease buttons, the frame step and the plot tap go to the actions (a touch that
// ends also leaves the button); a hold ends when the menu closes or changes its mode. Without
// actions they do nothing.
TEST_F(MenuTest, ButtonsFrameStepsAndPlotTapsGoToTheActions) {
    EXPECT_FALSE(menu->call_checkDialog());
    menu->play_loop();
    LoggedActions actions(host->log);
    menu->setActions(&actions);
    level(9);
    open(&BuildMenu::toShujinMode);
    tap("ichiranMC.item1");
    quiet();
    tap("detailBox.buy_btn");
    tap("detailBox.dec_btn");
    menu->play_loop();
    EXPECT_TRUE(menu->call_checkDialog());
    EXPECT_EQ(host->log.calls,
              (std::vector<std::string>{"actions.press.buy", "actions.release.buy", "actions.leave.buy", "actions.press.dec",
                                        "actions.release.dec", "actions.leave.dec", "actions.play_loop", "actions.call_checkDialog"}));
    const rt::Rect dec = menu->findAs<rt::DisplayObject>("art.detailBox.dec_btn")->getBounds(&runtime.stage());
    runtime.pressAt({dec.x + dec.width / 2, dec.y + dec.height / 2});
    quiet();
    runtime.moveTo({100, 100});
    EXPECT_EQ(host->log.calls, std::vector<std::string>{"actions.leave.dec"});
    runtime.releaseAt({100, 100});

    quiet();
    request(&BuildMenu::toKanshuMode);
    EXPECT_TRUE(host->log.has("actions.end"));
    quiet();
    menu->shutdown();
    EXPECT_TRUE(host->log.has("actions.end"));
}

}  // namespace
}  // namespace zelko::testing

namespace zelko::testing {
namespace {

// After its teardown the menu hears no taps, game-state changes or front changes.
TEST_F(MenuTest, RemovedItHearsNothing) {
    level(9);
    open(&BuildMenu::toShujinMode);
    menu->_remove();
    quiet();
    tap("ichiranMC.item1");
    save->setPrisoner(1, 3);
    host->front(nullptr);
    EXPECT_TRUE(host->log.calls.empty()) << host->log.calls.front();
    EXPECT_FALSE(shown("detailBox"));
    EXPECT_EQ(text("ichiranMC.item1.num_txt"), "0人");
    EXPECT_TRUE(menu->visible);
}

}  // namespace
}  // namespace zelko::testing
