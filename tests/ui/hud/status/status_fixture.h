#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "data/slots/slot_data.h"
#include "data/state/state_fixture.h"
#include "field/objects/object_container.h"
#include "field/objects/slot_objects.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "support/fakes/field/fake_slot_host.h"
#include "support/fakes/hud/fake_status_host.h"
#include "ui/hud/status/status_pop.h"

namespace zelko::testing {

// Tables with figures chosen for the dialog's rules:
// - rooms (cost, capacity, "Boost" merit, stress, unlock level): Room 1000/10/-/3/1,
//   2500/15/-/2/3, 1234567/20/-/2/11, 5000/25/-/4/12, 9000/30/-/4/13; Toilet 100/0/2.5/1/1,
//   200/0/5/0/2, 300/0/7/0/50 (rank 3 never unlocked);
// - unique facilities (cost, multiplier, riot value, unlock level) at ranks 1 and 2: bath, canteen
//   1.2 → 1.1 riot multiplier; factory 1.1/-2 → 1.15/-3.5 (unlock 7); sewing 1/0 → 1/0 (8);
//   laundry 1.2/1 → 1.3/2 (9); power plant 1/1 → 1.1/1 (10); the ground has one rank only;
// - levels unlock: 1 Room 1, 2 Toilet 2, 3 Room 2, 4 Bath 2, 5 Lunch 2, 7 Factory 2, 8 Sewing 2,
//   9 Laundry 2, 10 Electro 2, 11 Room 3, 12 Room 4, 13 Room 5.
inline std::map<std::string, std::string, std::less<>> statusTables() {
    auto t = stateTables();
    t["jailMasta"] = "1000,10,0,0,0,3,牢屋です,1\r2500,15,0,0,0,2,d2,3\r1234567,20,0,0,0,2,d3,11\r"
                     "5000,25,0,0,0,4,d4,12\r9000,30,0,0,0,4,d5,13";
    t["toiletMasta"] = "100,0,0,2.5,0,1,トイレです,1\r200,0,0,5,0,0,t2,2\r300,0,0,7,0,0,t3,50";
    t["bathMasta"] = "0,1,1.2,風呂です,1\r3000,1,1.1,b2,4";
    t["lunchMasta"] = "0,1,1.2,食堂です,1\r3000,1,1.1,l2,5";
    t["groundMasta"] = "0,1,1,グラウンドです,1";
    t["factorySpecMasta"] = "0,1.1,-2,工場です,1\r5000,1.15,-3.5,f2,7";
    t["sewingSpecMasta"] = "0,1,0,裁縫です,1\r4000,1,0,s2,8";
    t["laundrySpecMasta"] = "0,1.2,1,洗い場です,1\r4500,1.3,2,w2,9";
    t["electroMasta"] = "0,1,1,発電所です,1\r6000,1.1,1,e2,10";
    const char* unlocks[] = {"Room,1", "Toilet,2", "Room,2", "Bath,2", "Lunch,2", "Slot,10", "Factory,2",
                             "Sewing,2", "Laundry,2", "Electro,2", "Room,3", "Room,4", "Room,5"};
    std::string kaihou;
    for (int lv = 1; lv <= 99; ++lv) kaihou += std::string(lv <= 13 ? unlocks[lv - 1] : "Slot,10") + ",0,10\r";
    t["kaihouMasta"] = kaihou;
    return t;
}

// The game state over the tables above, the scene's stand-in, one build slot and the dialog on
// the stage, set up as the scene does.
class StatusTest : public StateTest {
protected:
    std::unique_ptr<FakeStatusHost> host;
    std::shared_ptr<StatusPop> dialog;
    FakeSlotHost slotHost;
    std::shared_ptr<ObjectContainer> slot;
    std::shared_ptr<SlotData> record;

    void SetUp() override {
        resetMasterData(fixtureTableSource(statusTables()));
        installSlotObjects();
        host = std::make_unique<FakeStatusHost>(loaded());
        dialog = std::make_shared<StatusPop>(*host);
        runtime.stage().addChild(dialog);
        dialog->_init();
        slot = std::make_shared<ObjectContainer>(slotHost);
        runtime.stage().addChild(slot);
    }
    void TearDown() override {
        dialog->_remove();
        dialog->removeFromParent();
        dialog.reset();
        slot->removeFromParent();
        slot.reset();
        host.reset();
        StateTest::TearDown();
    }

    void level(int32_t lv) { save->setMyLv(lv); }
    void room(const std::string& classKey, int32_t rank) {
        record = std::make_shared<SlotData>();
        record->setClass(classKey);
        record->setLevel(rank);
        slot->setSlotData(record);
    }
    // The scene's opening: loaded, in front, run.
    void openRoom(const std::string& classKey, int32_t rank) {
        room(classKey, rank);
        dialog->loadObject(*slot);
        open();
    }
    void openUnique(int32_t tag) {
        dialog->loadUnique(UniqueID(tag));
        open();
    }
    void open() {
        host->front(dialog.get());
        dialog->run();
        host->log.clear();
        host->notices.clear();
    }

    static std::string art(const std::string& path) { return "status_pop.art." + path; }
    std::string text(const std::string& name) { return runtime.text(art("_dialog." + name)); }
    uint32_t colour(const std::string& name) {
        return static_cast<rt::TextField*>(runtime.find(art("_dialog." + name)))->defaultTextFormat.color;
    }
    rt::Clip& clip(const std::string& path) { return *static_cast<rt::Clip*>(runtime.find(art(path))); }
    bool shown(const std::string& path) { return runtime.visible(art(path)); }
    void tap(const std::string& path) { ASSERT_TRUE(runtime.tap(art(path))) << path; }
    bool heard(const std::string& effect) const { return host->log.has("se." + effect); }
};

}  // namespace zelko::testing
