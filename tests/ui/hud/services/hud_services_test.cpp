/*
 * Checks that the HUD fakes can stand in for the real bars, popups and ticker: they hear
 * game-state changes in a fixed order and keep what they are given. The fakes in a test write to
 * one shared CallLog, so a single list comparison covers both the calls and their order across
 * objects.
 */
#include <gtest/gtest.h>

#include "data/records/masta_object_data.h"
#include "data/state/state_fixture.h"
#include "support/fakes/hud/fake_daily_order.h"
#include "support/fakes/hud/fake_footer.h"
#include "support/fakes/hud/fake_header.h"
#include "support/fakes/hud/fake_menu.h"
#include "support/fakes/hud/fake_nichijo.h"
#include "support/fakes/hud/fake_status.h"

namespace zelko::testing {
namespace {

// Counts hand-backs instead of acting on them, so a repeated one shows up as a number above 1.
struct CountingHolder : ThreadCapture {
    int handBacks = 0;
    void threadEnd() override { ++handBacks; }
};

using HudServices = StateTest;

TEST_F(HudServices, BarsAndMenuHearTheGameStateInRegistrationOrder) {
    CallLog log;
    FakeHeader header(log);
    FakeFooter footer(log);
    FakeMenu menu(log);
    SAVEDATA& s = model();
    s.addObserver(header);
    s.addObserver(footer);
    s.addObserver(menu);
    s._load();  // the first load unlocks slots: a nested load first
    // Two unbroken rounds of three: the nested load reaches the menu before the outer load
    // notifies the header.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"header.updateSAVE", "footer.updateSAVE", "menu.updateSAVE",
                                                   "header.updateSAVE", "footer.updateSAVE", "menu.updateSAVE"}));
    log.clear();
    s.setKanshu(1, 1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"header.updateSAVE", "footer.updateSAVE", "menu.updateSAVE"}));
}

TEST(HudFakes, PopupsHandBackOnceAndRecordWhatTheyAreGiven) {
    CallLog log;
    CountingHolder holder;
    FakeMenu menu(log);
    menu.myCapture(&holder);
    menu.toExtendMode();
    menu.putStandby = true;
    menu.run();
    EXPECT_TRUE(menu.visible);
    EXPECT_TRUE(menu.call_checkDialog());
    menu.finalize();
    // The second call must add nothing: the count stays 1, not 2.
    menu.finalize();
    EXPECT_EQ(holder.handBacks, 1);
    EXPECT_EQ(menu.popupKind(), PopupKind::Menu);

    FakeStatus status(log);
    status.loadUnique(UniqueID(UniqueID::UniqueID_Electro));
    EXPECT_EQ(status.uniqueTag, UniqueID::UniqueID_Electro);
    status.run();
    status.shutdown();
    EXPECT_FALSE(status.visible);

    FakeHeader header(log);
    header.call_statusManager(MastaObjectData(5, "Capacity"));
    header.setSettingBtnFrame("onFrame");
    EXPECT_EQ(header.statusKey, "Capacity");
    EXPECT_EQ(header.settingFrame, "onFrame");

    FakeNichijo ticker(log);
    ticker.setNaiyou("notice");
    ticker.setTime(26);
    // Starting through the base reference shows that the call reaches the fake's override, which
    // writes the log entry.
    NoticeTicker& asTicker = ticker;
    asTicker._start();
    EXPECT_EQ(ticker.text, "notice");
    EXPECT_TRUE(log.has("ticker._start"));

    FakeDailyOrder plan(log);
    EXPECT_EQ(plan.popupKind(), PopupKind::DailyOrder);
    FakeFooter footer(log);
    holder.addObserver(footer);  // a popup observer and a game-state observer at once
    holder.notifyObservers();
    // The popup route logs footer.update, the game-state route footer.updateSAVE, so this entry
    // tells which interface was called.
    EXPECT_TRUE(log.has("footer.update"));
}

}  // namespace
}  // namespace zelko::testing
