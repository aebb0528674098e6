#include <gtest/gtest.h>

#include "data/records/object_factory.h"
#include "field/objects/field_object.h"
#include "platform/base/game_error.h"
#include "platform/runtime/input.h"
#include "status_fixture.h"

namespace zelko::testing {
namespace {

class StatusCommands : public StatusTest {
protected:
    void tapRankUp() { tap("_dialog.rankup_btn"); }
    bool dimmed() { return runtime.find(art("_dialog.rankup_btn"))->colorTransform.redMultiplier == 0.5; }
};

// A room ranks up when its next rank is unlocked and paid, money exactly enough included.
TEST_F(StatusCommands, RoomRankUpPaysChangesTheSlotAndCloses) {
    level(3);
    save->setMoney(2500);
    openRoom("Room", 1);
    EXPECT_FALSE(dimmed());

    tapRankUp();

    EXPECT_TRUE(heard("rankupSound"));
    EXPECT_EQ(save->money(), 0);
    EXPECT_EQ(host->used, 2500);
    EXPECT_EQ(slot->getMyClass(), "Room");
    EXPECT_EQ(slot->getLv(), 2);
    EXPECT_EQ(record->getLevel(), 2);
    EXPECT_EQ(slotHost.saves, 1);
    const auto& log = host->log;
    EXPECT_LT(log.indexOf("scene.payMoney"), log.indexOf("scene.call_buildRankUP"));
    EXPECT_LT(log.indexOf("scene.call_buildRankUP"), log.indexOf("scene.setLastCommandProperties(Room,2)"));
    EXPECT_LT(log.indexOf("scene.setLastCommandProperties(Room,2)"), log.indexOf("scene.toSaved"));
    EXPECT_LT(log.indexOf("scene.toSaved"), log.indexOf("scene.threadEnd"));
    EXPECT_FALSE(dialog->visible);
    EXPECT_TRUE(log.has("scene.close_notice"));
}

TEST_F(StatusCommands, UniqueRankUpChangesItsLookAndRank) {
    level(7);
    save->setMoney(6000);
    openUnique(UniqueID::UniqueID_Factory);

    tapRankUp();

    EXPECT_EQ(save->money(), 1000);
    EXPECT_EQ(host->used, 5000);
    EXPECT_EQ(save->getUniqueLv("Factory"), 2);
    const auto& log = host->log;
    EXPECT_LT(log.indexOf("scene.call_UniqueRankUP(Factory)"), log.indexOf("scene.exchangeUniqueObject(Factory,2)"));
    EXPECT_LT(log.indexOf("scene.exchangeUniqueObject(Factory,2)"), log.indexOf("scene.setLastCommandProperties(Factory,2)"));
    EXPECT_TRUE(log.has("scene.toSaved"));
    EXPECT_TRUE(log.has("scene.threadEnd"));
    EXPECT_EQ(slotHost.saves, 0);
}

// Refused rank-ups: the cancel sound, the rank clip from its first frame and a 30-frame notice;
// nothing paid or changed, the dialog stays open.
TEST_F(StatusCommands, RefusalsLeaveEverythingAsItWas) {
    struct Case {
        const char* what;
        int32_t lv;
        double money;
        const char* cls;  // a room, or null for the bath
        int32_t rank;
        const char* notice;
        bool dimmed;
    };
    const Case cases[] = {
        {"room locked", 1, 1e6, "Room", 1, "刑務所レベル3で解放されます", false},
        {"bath locked", 1, 1e6, nullptr, 1, "刑務所レベル4で解放されます", false},
        // The highest rank of the class is below 5.
        {"toilet top rank", 2, 1e6, "Toilet", 2, StatusPop::kTopRank, true},
        {"one short", 3, 2499, "Room", 1, StatusPop::kNoMoney, false},
        {"bath short", 4, 2999, nullptr, 1, StatusPop::kNoMoney, false},
        {"room locked higher", 11, 1e7, "Room", 3, "刑務所レベル12で解放されます", false},
        {"room top rank", 13, 1e6, "Room", 5, StatusPop::kTopRank, true},
    };
    // Levels only rise, as in play.
    for (const Case& c : cases) {
        level(c.lv);
        save->setMoney(c.money);
        if (c.cls)
            openRoom(c.cls, c.rank);
        else
            openUnique(UniqueID::UniqueID_Bath);
        EXPECT_EQ(dimmed(), c.dimmed) << c.what;
        const int saves = slotHost.saves;
        rt::Clip& rankClip = clip("_dialog.LvAnimation");
        rankClip.gotoAndStop(5);

        tapRankUp();

        EXPECT_TRUE(heard("cancelSound")) << c.what;
        EXPECT_FALSE(heard("rankupSound")) << c.what;
        ASSERT_EQ(host->notices.size(), 1u) << c.what;
        EXPECT_EQ(host->notices[0].text, c.notice) << c.what;
        EXPECT_EQ(host->notices[0].frame, 30) << c.what;
        EXPECT_EQ(dialog->errorNaiyou(), c.notice) << c.what;
        EXPECT_EQ(rankClip.currentFrame(), 1) << c.what;
        EXPECT_TRUE(rankClip.isPlaying()) << c.what;
        EXPECT_EQ(save->money(), c.money) << c.what;
        EXPECT_EQ(host->paid, 0) << c.what;
        EXPECT_EQ(slotHost.saves, saves) << c.what;
        EXPECT_EQ(save->getUniqueLv("Bath"), 1) << c.what;
        EXPECT_TRUE(dialog->visible) << c.what;
        EXPECT_FALSE(host->log.has("scene.threadEnd")) << c.what;
    }
}

// The rank clip plays once and rests on its last frame.
TEST_F(StatusCommands, RankClipStopsAtItsEnd) {
    level(1);
    openRoom("Room", 1);
    tapRankUp();
    rt::Clip& rankClip = clip("_dialog.LvAnimation");
    runtime.stepFrames(rankClip.totalFrames() + 3);
    EXPECT_FALSE(rankClip.isPlaying());
    EXPECT_EQ(rankClip.currentFrame(), rankClip.totalFrames());
}

// Demolish: the confirmation, then on yes the slot emptied without refund, the building-complete
// dialog pointed at it and the smoke over it.
TEST_F(StatusCommands, DemolishAfterYesEmptiesTheSlot) {
    level(3);
    save->setMoney(500);
    openRoom("Room", 2);
    ASSERT_TRUE(shown("_dialog.vanish_btn"));

    tap("_dialog.vanish_btn");
    EXPECT_TRUE(heard("openSound"));
    EXPECT_TRUE(shown("destruct_d"));
    EXPECT_TRUE(host->log.has("scene.close_notice"));

    host->log.clear();
    tap("destruct_d.yes_btn");

    EXPECT_TRUE(heard("crushSound"));
    EXPECT_TRUE(host->log.has("scene.setLastCommandProperties(Destruct,1)"));
    EXPECT_TRUE(slot->isBlank());
    EXPECT_EQ(record->getClass(), "Blank");
    EXPECT_EQ(record->getLevel(), 1);
    EXPECT_EQ(host->extended.target, static_cast<const SlotHolder*>(slot.get()));
    EXPECT_EQ(host->smoked, slot.get());
    EXPECT_LT(host->log.indexOf("extended.setMyTarget"), host->log.indexOf("scene.buildingSmork"));
    EXPECT_EQ(save->money(), 500);
    EXPECT_EQ(host->paid, 0);
    EXPECT_TRUE(host->log.has("scene.threadEnd"));
    EXPECT_FALSE(dialog->visible);
    EXPECT_FALSE(shown("destruct_d"));
}

// No: the confirmation hides and the last notice comes back until closed.
TEST_F(StatusCommands, DemolishNoShowsTheLastNoticeAgain) {
    struct Case {
        bool refusedFirst;
        const char* notice;
    };
    for (const Case& c : {Case{false, "ランク1まで強化できます"}, Case{true, "刑務所レベル3で解放されます"}}) {
        level(1);
        openRoom("Room", 1);
        if (c.refusedFirst) tapRankUp();
        tap("_dialog.vanish_btn");
        host->notices.clear();
        host->log.clear();

        tap("destruct_d.no_btn");

        EXPECT_TRUE(heard("cancelSound"));
        EXPECT_FALSE(shown("destruct_d"));
        ASSERT_EQ(host->notices.size(), 1u);
        EXPECT_EQ(host->notices[0].text, c.notice);
        EXPECT_EQ(host->notices[0].frame, 0);
        EXPECT_EQ(slot->getMyClass(), "Room");
        EXPECT_TRUE(dialog->visible);
    }
}

// The demolish button of a unique facility never shows, and its release does nothing.
TEST_F(StatusCommands, UniqueFacilitiesCannotBeDemolished) {
    openRoom("Room", 1);
    openUnique(UniqueID::UniqueID_Laundry);
    EXPECT_FALSE(shown("_dialog.vanish_btn"));
    rt::Event release(rt::kRelease);
    runtime.find(art("_dialog.vanish_btn"))->dispatch(release);
    EXPECT_FALSE(shown("destruct_d"));
    EXPECT_FALSE(heard("openSound"));
}

// Another popup in front shuts the dialog down: hidden, the preview and the notice ended.
TEST_F(StatusCommands, AnotherPopupInFrontShutsItDown) {
    openRoom("Room", 1);
    tap("_dialog.vanish_btn");
    host->front(nullptr);
    EXPECT_FALSE(dialog->visible);
    EXPECT_FALSE(dialog->art().getChildByName("destruct_d")->visible);
    EXPECT_TRUE(host->log.has("scene.preview_stop"));
    EXPECT_TRUE(host->log.has("scene.close_notice"));
    EXPECT_FALSE(host->log.has("scene.threadEnd"));
}

// Tall displays lift the body by half their extra height.
TEST_F(StatusCommands, TallDisplaysLiftTheBody) {
    auto tall = std::make_shared<StatusPop>(*host);
    const double y = tall->art().getChildByName("_dialog")->y;
    host->shift = 100;
    tall->_init();
    EXPECT_EQ(tall->art().getChildByName("_dialog")->y, y - 100);
    tall->_remove();
}

}  // namespace
}  // namespace zelko::testing
