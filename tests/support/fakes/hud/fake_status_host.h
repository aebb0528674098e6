#pragma once
#include <string>
#include <string_view>

#include "data/state/savedata.h"
#include "support/fakes/fake_popup.h"
#include "support/fakes/hud/fake_menu_host.h"
#include "ui/dialogs/services/extended_pop.h"
#include "ui/hud/status/status_host.h"

namespace zelko::testing {

// A building-complete dialog that keeps the slot holder it is pointed at.
class SlotTargetExtended final : public FakePopup<Extended_pop> {
public:
    explicit SlotTargetExtended(CallLog& log) : FakePopup(log, "extended") {}
    void _init(Main&, GameScene&) override { note("_init"); }
    void setMyTarget(const SlotHolder* slot) override {
        target = slot;
        note("setMyTarget");
    }
    void setEffectiveStatus(int32_t, double, int32_t, int32_t, double, int32_t) override {
        note("setEffectiveStatus");
    }
    const SlotHolder* target = nullptr;
};

// The game scene as the facility status dialog sees it: the menu's stand-in for the holder, the
// effects, notices and previews, and besides it the rank-up and demolish commands, logged as
// "scene.<operation>(<arguments>)". Payments come out of the game state; money paid and money
// counted as used are summed.
class FakeStatusHost : public FakeMenuHost, public StatusHost {
public:
    explicit FakeStatusHost(SAVEDATA& save) : FakeMenuHost(save), extended(log) {}

    ThreadCapture& popupHolder() override { return *this; }
    SAVEDATA& saveData() override { return FakeMenuHost::saveData(); }
    void playSE(std::string_view name) override { FakeMenuHost::playSE(name); }
    double tallShift() const override { return shift; }
    void setNotice(const std::string& naiyou, int32_t frame) override { FakeMenuHost::setNotice(naiyou, frame); }
    void call_notice() override { FakeMenuHost::call_notice(); }
    void close_notice() override { FakeMenuHost::close_notice(); }
    void preview(const MastaObjectData& data) override { FakeMenuHost::preview(data); }
    void preview_stop() override { FakeMenuHost::preview_stop(); }
    void toSaved() override { FakeMenuHost::toSaved(); }

    void payMoney(double val) override {
        log.add("scene.payMoney");
        saveData().setMoney(saveData().money() - val);
        paid += val;
    }
    void addUseMoney(double val) override { used += val; }
    void setLastCommandProperties(const std::string& command, int32_t lv) override {
        log.add("scene.setLastCommandProperties(" + command + "," + std::to_string(lv) + ")");
    }
    void call_buildRankUP(ObjectContainer&) override { log.add("scene.call_buildRankUP"); }
    void call_UniqueRankUP(const std::string& key) override { log.add("scene.call_UniqueRankUP(" + key + ")"); }
    void exchangeUniqueObject(const std::string& key, int32_t rank) override {
        log.add("scene.exchangeUniqueObject(" + key + "," + std::to_string(rank) + ")");
    }
    Extended_pop& extended_pop() override { return extended; }
    void buildingSmork(ObjectContainer& slot) override {
        log.add("scene.buildingSmork");
        smoked = &slot;
    }

    double shift = 0;
    double paid = 0, used = 0;
    ObjectContainer* smoked = nullptr;
    SlotTargetExtended extended;
};

}  // namespace zelko::testing
