#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/display/bitmap.h"

namespace zelko::testing {
namespace {

struct LockCase {
    const char* name;
    int32_t level;
    void (BuildMenu::*request)();
    int32_t page;
    const char* tile;
    bool locked;
    const char* roomName;  // rooms: the name shown
};

class MenuLocks : public MenuTest, public ::testing::WithParamInterface<LockCase> {};

// Tiles are locked by the prison level: prisoner and guard kinds above the unlocked kind, room
// kinds with no unlocked rank ("????"). Locked tiles stay visible.
TEST_P(MenuLocks, FollowThePrisonLevel) {
    const LockCase& c = GetParam();
    level(c.level);
    open(c.request);
    if (c.page == 2) {
        tap("next_btn");
        runtime.advanceMs(300);
    }
    const bool rooms = c.roomName != nullptr;
    const std::string tile = std::string(rooms ? "roomsMC." : "ichiranMC.") + c.tile;
    EXPECT_TRUE(shown(tile));
    EXPECT_EQ(shown(tile + (rooms ? "._Lock" : ".lockMC")), c.locked);
    if (rooms) {
        EXPECT_EQ(text(tile + ".name_txt"), c.roomName);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuLocks,
    ::testing::Values(LockCase{"Level1Prisoner1", 1, &BuildMenu::toShujinMode, 1, "item1", false, nullptr},
                      LockCase{"Level1Prisoner2", 1, &BuildMenu::toShujinMode, 1, "item2", true, nullptr},
                      LockCase{"Level2Prisoner3", 2, &BuildMenu::toShujinMode, 1, "item3", false, nullptr},
                      LockCase{"Level2Prisoner4", 2, &BuildMenu::toShujinMode, 1, "item4", true, nullptr},
                      LockCase{"Level6Prisoner8", 6, &BuildMenu::toShujinMode, 2, "item2", false, nullptr},
                      LockCase{"Level6Prisoner9", 6, &BuildMenu::toShujinMode, 2, "item3", true, nullptr},
                      LockCase{"Level3Guard2", 3, &BuildMenu::toKanshuMode, 1, "item2", true, nullptr},
                      LockCase{"Level4Guard2", 4, &BuildMenu::toKanshuMode, 1, "item2", false, nullptr},
                      LockCase{"Level4Guard3", 4, &BuildMenu::toKanshuMode, 1, "item3", true, nullptr},
                      LockCase{"Level1Room", 1, &BuildMenu::toExtendMode, 1, "item1", false, "牢屋"},
                      LockCase{"Level2Toilet", 2, &BuildMenu::toExtendMode, 1, "item2", true, "????"},
                      LockCase{"Level3Toilet", 3, &BuildMenu::toExtendMode, 1, "item2", false, "トイレ"},
                      LockCase{"Level4Goraku", 4, &BuildMenu::toExtendMode, 2, "item1", true, "????"},
                      LockCase{"Level5Goraku", 5, &BuildMenu::toExtendMode, 2, "item1", false, "娯楽室"}),
    [](const auto& info) { return info.param.name; });

// A locked people tile plays the cancel sound and keeps the selection and the open detail.
TEST_F(MenuTest, ALockedPeopleTileIsRefusedAndKeepsTheSelection) {
    level(2);
    open(&BuildMenu::toShujinMode);
    tap("ichiranMC.item2");
    ASSERT_EQ(menu->selectNo(), 2);
    quiet();
    tap("ichiranMC.item4");
    EXPECT_TRUE(heard("cancelSound"));
    EXPECT_FALSE(heard("clickSound"));
    EXPECT_EQ(menu->selectNo(), 2);
    EXPECT_EQ(menu->touchNo(), 2);
    EXPECT_EQ(text("detailBox.shujinMenu.name_txt"), "囚人2");
}

// A locked room kind gives the cancel sound and the level notice for 30 frames.
TEST_F(MenuTest, ALockedRoomKindGivesTheLevelNoticeAndKeepsTheSelection) {
    level(2);
    open(&BuildMenu::toExtendMode);
    tap("roomsMC.item1");
    quiet();
    tap("roomsMC.item2");
    EXPECT_TRUE(heard("cancelSound"));
    EXPECT_FALSE(heard("openSound"));
    ASSERT_EQ(host->notices.size(), 1u);
    EXPECT_EQ(host->notices[0].text, "刑務所レベルをあげることで解放されます");
    EXPECT_EQ(host->notices[0].frame, 30);
    EXPECT_LT(host->log.indexOf("scene.setNotice"), host->log.indexOf("scene.call_notice"));
    EXPECT_EQ(menu->selectNo(), 1);
    EXPECT_TRUE(menu->isPutStandby());
}

// Taps on page 1 that pass the lock test are reported to the tutorial overlay; taps on page 2,
// refused taps and training tiles are not.
TEST_F(MenuTest, OnlyPageOneTapsAreReportedToTheTutorial) {
    AskedTutorial tutorial;
    host->tutorial = &tutorial;
    level(9);
    open(&BuildMenu::toShujinMode);
    tap("ichiranMC.item1");
    tap("ichiranMC.item5");
    tap("next_btn");
    runtime.advanceMs(300);
    tap("ichiranMC.item1");
    EXPECT_EQ(menu->selectNo(), 7);
    EXPECT_EQ(tutorial.asked, (std::vector<const rt::DisplayObject*>{&at("ichiranMC.item1"), &at("ichiranMC.item5")}));

    tutorial.asked.clear();
    open(&BuildMenu::toExtendMode);
    tap("roomsMC.item1");
    tap("roomsMC.item4");  // Menkai is locked
    EXPECT_EQ(tutorial.asked, (std::vector<const rt::DisplayObject*>{&at("roomsMC.item1")}));

    tutorial.asked.clear();
    open(&BuildMenu::toSkillMode);
    tap("skillMenu.teach1");
    EXPECT_TRUE(tutorial.asked.empty());
}

// A room kind opens the detail with the prompt and waits for a plot; tapped again it closes
// the detail, and the lit plots stay lit.
TEST_F(MenuTest, TheSelectedRoomKindTappedAgainDeselects) {
    level(9);
    open(&BuildMenu::toExtendMode);
    quiet();
    tap("roomsMC.item1");
    EXPECT_TRUE(heard("openSound"));
    EXPECT_TRUE(shown("detailBox"));
    EXPECT_TRUE(shown("pleaseMC"));
    EXPECT_TRUE(clip("pleaseMC").isPlaying());
    EXPECT_FALSE(shown("detailBox.buy_btn"));
    EXPECT_TRUE(menu->isPutStandby());
    EXPECT_TRUE(host->log.has("scene.call_glossyMCs(5,5)"));

    tap("roomsMC.item2");
    EXPECT_EQ(menu->selectNo(), 2);
    EXPECT_TRUE(shown("detailBox"));

    quiet();
    tap("roomsMC.item2");
    EXPECT_TRUE(heard("openSound"));
    EXPECT_FALSE(shown("detailBox"));
    EXPECT_FALSE(shown("pleaseMC"));
    EXPECT_FALSE(shown("selectwaku"));
    EXPECT_FALSE(menu->isPutStandby());
    EXPECT_TRUE(host->log.has("scene.preview_stop"));
    EXPECT_FALSE(host->log.has("scene.stop_glossyMCs"));

    tap("roomsMC.item2");
    EXPECT_TRUE(shown("detailBox")) << "not waiting any more: the third tap opens again";
}

struct WakuCase {
    const char* name;
    void (BuildMenu::*request)();
    const char* tile;
    int frame;
    double rise;
};

class MenuWaku : public MenuTest, public ::testing::WithParamInterface<WakuCase> {};

// The selection frame stands over the tapped tile; in training it shows its own frame 7 points
// higher. The detail box shows the buy button except while building.
TEST_P(MenuWaku, StandsOverTheTappedTile) {
    const WakuCase& c = GetParam();
    level(9);
    open(c.request);
    EXPECT_FALSE(shown("selectwaku"));
    tap(c.tile);
    EXPECT_TRUE(shown("selectwaku"));
    EXPECT_EQ(clip("selectwaku").currentFrame(), c.frame);
    const rt::DisplayObject& tile = at(c.tile);
    EXPECT_EQ(at("selectwaku").x, tile.x + tile.parent()->x);
    EXPECT_EQ(at("selectwaku").y, tile.y + tile.parent()->y - c.rise);
    EXPECT_EQ(shown("detailBox.buy_btn"), !menu->isExtendMode());
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuWaku,
                         ::testing::Values(WakuCase{"Prisoner", &BuildMenu::toShujinMode, "ichiranMC.item3", 1, 0},
                                           WakuCase{"Guard", &BuildMenu::toKanshuMode, "ichiranMC.item2", 1, 0},
                                           WakuCase{"Room", &BuildMenu::toExtendMode, "roomsMC.item3", 1, 0},
                                           WakuCase{"Training", &BuildMenu::toSkillMode, "skillMenu.teach5", 3, 7}),
                         [](const auto& info) { return info.param.name; });

// Tiles show the numbers held and the shop pictures of their kinds; training tiles the course
// names and their icons (course 5 shows icon 4).
TEST_F(MenuTest, TilesShowCountsPicturesAndCourseNames) {
    level(9);
    save->setKanshu(2, 3);
    open(&BuildMenu::toKanshuMode);
    EXPECT_EQ(text("ichiranMC.item2.num_txt"), "3人");
    EXPECT_EQ(text("ichiranMC.item1.num_txt"), "0人");
    auto picture = [&](const std::string& tile) {
        return static_cast<rt::Bitmap*>(runtime.find(art(tile + "._container.picture")))->bitmapData();
    };
    EXPECT_EQ(picture("ichiranMC.item2"), BitMapMasta::getInstance().getKanshuShopImg(2));
    open(&BuildMenu::toShujinMode);
    EXPECT_EQ(picture("ichiranMC.item2"), BitMapMasta::getInstance().getPrisonerShopImg(2));
    open(&BuildMenu::toSkillMode);
    EXPECT_EQ(text("skillMenu.teach5.name_txt"), "集金術");
    EXPECT_EQ(picture("skillMenu.teach5"), BitMapMasta::getInstance().getSkillImg(4));
    EXPECT_EQ(text("skillMenu.teach2.name_txt"), "鎮静術");
}

}  // namespace
}  // namespace zelko::testing
