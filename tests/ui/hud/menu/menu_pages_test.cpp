#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace zelko::testing {
namespace {

class MenuPages : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        level(9);
        for (int32_t kind = 1; kind <= 12; ++kind) save->setPrisoner(kind, kind);
    }
    std::string count(int32_t tile) { return text("ichiranMC.item" + std::to_string(tile) + ".num_txt"); }
    double homeX(int32_t tile) { return 20 + (tile - 1) * 102; }
};

// The next arrow slides the list to the left: out and transparent after 0.1 s, then in from
// the right with the second page over another 0.1 s; the arrows follow the page.
TEST_F(MenuPages, TheNextArrowSlidesToTheSecondPage) {
    open(&BuildMenu::toShujinMode);
    EXPECT_EQ(count(1), "1人");
    EXPECT_EQ(count(6), "6人");
    quiet();
    tap("next_btn");
    EXPECT_TRUE(heard("selectSound"));
    EXPECT_EQ(menu->pageNo(), 2);
    EXPECT_FALSE(shown("next_btn"));
    EXPECT_TRUE(shown("prev_btn"));

    runtime.advanceMs(50);
    EXPECT_NEAR(at("ichiranMC.item1").x, homeX(1) - 25, 1);
    EXPECT_NEAR(at("ichiranMC.item1").alpha, 0.5, 0.02);
    EXPECT_EQ(count(1), "1人") << "refilled only once the tiles are out";
    runtime.advanceMs(100);
    EXPECT_EQ(count(1), "7人");
    EXPECT_GT(at("ichiranMC.item4").x, homeX(4)) << "coming in from the right";
    EXPECT_LT(at("ichiranMC.item4").x, homeX(4) + 50);
    runtime.advanceMs(100);
    EXPECT_EQ(at("ichiranMC.item4").x, homeX(4));
    EXPECT_EQ(at("ichiranMC.item4").alpha, 1);
    EXPECT_EQ(count(6), "12人");

    tap("prev_btn");
    runtime.advanceMs(300);
    EXPECT_EQ(menu->pageNo(), 1);
    EXPECT_EQ(count(1), "1人");
    EXPECT_FALSE(shown("prev_btn"));
    EXPECT_TRUE(shown("next_btn"));
}

// Every entry into a mode starts on page 1.
TEST_F(MenuPages, ClosingAndOpeningAgainShowsPageOne) {
    open(&BuildMenu::toShujinMode);
    tap("next_btn");
    runtime.advanceMs(300);
    request(&BuildMenu::toShujinMode);
    ASSERT_FALSE(menu->visible);
    open(&BuildMenu::toShujinMode);
    EXPECT_EQ(menu->pageNo(), 1);
    EXPECT_EQ(count(1), "1人");
    EXPECT_FALSE(shown("prev_btn"));
}

// The room list's second page holds the two last kinds; its other tiles are hidden.
TEST_F(MenuPages, TheSecondRoomPageShowsTwoKinds) {
    open(&BuildMenu::toExtendMode);
    EXPECT_EQ(text("roomsMC.item1.name_txt"), "牢屋");
    EXPECT_EQ(text("roomsMC.item5.name_txt"), "????") << "Sirabe is locked at level 9";
    tap("next_btn");
    runtime.advanceMs(300);
    EXPECT_EQ(text("roomsMC.item1.name_txt"), "娯楽室");
    EXPECT_EQ(text("roomsMC.item2.name_txt"), "医務室");
    for (const char* hidden : {"roomsMC.item3", "roomsMC.item4", "roomsMC.item5"}) EXPECT_FALSE(shown(hidden)) << hidden;
    tap("prev_btn");
    runtime.advanceMs(300);
    EXPECT_TRUE(shown("roomsMC.item5"));
}

// A page arrow while the confirmation box shows does nothing; a page change closes the detail.
TEST_F(MenuPages, ArrowsAreIgnoredWhileTheConfirmationShowsAndCloseTheDetail) {
    open(&BuildMenu::toExtendMode);
    tap("roomsMC.item1");
    clip("checkBox").visible = true;
    quiet();
    tap("next_btn");
    EXPECT_FALSE(heard("selectSound"));
    EXPECT_EQ(menu->pageNo(), 1);

    clip("checkBox").visible = false;
    tap("next_btn");
    EXPECT_FALSE(shown("detailBox"));
    EXPECT_FALSE(shown("pleaseMC"));
    EXPECT_FALSE(menu->isPutStandby());
    EXPECT_TRUE(host->log.has("scene.preview_stop"));
}

// A page change while the second half of a slide plays starts no slide; the list catches up
// with the page once the slide has ended.
TEST_F(MenuPages, APageChangeLateInASlideIsShownWhenTheSlideEnds) {
    open(&BuildMenu::toShujinMode);
    tap("next_btn");
    runtime.advanceMs(150);
    tap("prev_btn");
    EXPECT_EQ(menu->pageNo(), 1);
    EXPECT_EQ(count(1), "7人");
    runtime.advanceMs(100);
    EXPECT_EQ(count(1), "1人");
    EXPECT_EQ(at("ichiranMC.item1").x, homeX(1));
    EXPECT_EQ(at("ichiranMC.item1").alpha, 1);
}

// A menu closed during a slide opens again with its tiles at home and opaque.
TEST_F(MenuPages, ClosingDuringASlidePutsTheTilesHome) {
    open(&BuildMenu::toShujinMode);
    tap("next_btn");
    runtime.advanceMs(50);
    menu->shutdown();
    runtime.advanceMs(300);
    open(&BuildMenu::toShujinMode);
    EXPECT_EQ(at("ichiranMC.item2").x, homeX(2));
    EXPECT_EQ(at("ichiranMC.item2").alpha, 1);
    EXPECT_EQ(count(2), "2人");
}

}  // namespace
}  // namespace zelko::testing
