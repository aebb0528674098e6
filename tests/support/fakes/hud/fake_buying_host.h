#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "support/fakes/fake_popup.h"
#include "support/fakes/services/call_log.h"
#include "ui/dialogs/services/extended_pop.h"
#include "ui/hud/buying/buying_host.h"

namespace zelko::testing {

// A building-complete dialog that keeps the plot and the figures it was handed.
class ReportingExtended final : public FakePopup<Extended_pop> {
public:
    explicit ReportingExtended(CallLog& log) : FakePopup(log, "extended") {}
    void _init(Main&, GameScene&) override {}
    void setMyTarget(const SlotHolder* slot) override {
        target = slot;
        note("setMyTarget");
    }
    void setEffectiveStatus(int32_t beforeCap, double beforeBoost, int32_t beforeStress, int32_t afterCap,
                            double afterBoost, int32_t afterStress) override {
        status = {beforeCap, beforeBoost, beforeStress, afterCap, afterBoost, afterStress};
        note("setEffectiveStatus");
    }

    struct Status {
        int32_t beforeCap = 0;
        double beforeBoost = 0;
        int32_t beforeStress = 0;
        int32_t afterCap = 0;
        double afterBoost = 0;
        int32_t afterStress = 0;
    };
    const SlotHolder* target = nullptr;
    Status status;
};

// The scene's player commands over a real game state, logged as
// "scene.<operation>". They play no sound: what a test hears is what the menu
// played, and `soundFlags` keeps the sound flag of every intake and hire in
// order. Intake is refused as the scene refuses it when `capacityFull` is set or
// a kind would pass its limit; training follows the scene's rule on the course
// table and the money.
class FakeBuyingHost : public BuyingHost {
public:
    FakeBuyingHost(CallLog& log, SAVEDATA& save) : log_(log), save_(save), extended(log) {}

    bool isNight() const override { return night; }
    void pushAddKanshu(int32_t kind, bool soundFlg) override {
        log_.add("scene.pushAddKanshu(" + std::to_string(kind) + ")");
        soundFlags.push_back(soundFlg);
        save_.setKanshu(kind, save_.haveKanshu(kind) + 1);
    }
    bool pushBuyPrisoner(int32_t kind, bool soundFlg) override {
        log_.add("scene.pushBuyPrisoner(" + std::to_string(kind) + ")");
        soundFlags.push_back(soundFlg);
        if (capacityFull || save_.havePrisoner(kind) + 1 > SAVEDATA::PRISONER_HAVE_MAX_LIMIT) return false;
        save_.setPrisoner(kind, save_.havePrisoner(kind) + 1);
        return true;
    }
    bool pushSkillLvUP(int32_t no) override {
        log_.add("scene.pushSkillLvUP(" + std::to_string(no) + ")");
        const int32_t next = save_.getSkillLv(no) + 1;
        const double cost = next > 10 ? 0 : ObjectFactory::getSkillMasta(no)->getCost(next);
        if (next > 10 || cost > save_.money()) return false;
        payMoney(cost);
        addUseMoney(cost);
        save_.setSkillLv(no, next);
        return true;
    }
    void pushDecPrisoner(int32_t kind) override {
        log_.add("scene.pushDecPrisoner(" + std::to_string(kind) + ")");
        save_.setPrisoner(kind, std::max(0, save_.havePrisoner(kind) - 1));
    }
    void pushDecKanshu(int32_t kind) override {
        log_.add("scene.pushDecKanshu(" + std::to_string(kind) + ")");
        save_.setKanshu(kind, std::max(0, save_.haveKanshu(kind) - 1));
    }

    ObjectContainer* getTargetObject() override { return target; }
    void close_targetMarker() override {
        log_.add("scene.close_targetMarker");
        target = nullptr;
    }
    void payMoney(double val) override {
        log_.add("scene.payMoney");
        save_.setMoney(save_.money() - val);
    }
    void addUseMoney(double val) override {
        log_.add("scene.addUseMoney");
        used += val;
    }
    void buildingSmork() override { log_.add("scene.buildingSmork"); }
    void setLastCommandProperties(const std::string& command, int32_t lv) override {
        log_.add("scene.setLastCommandProperties(" + command + "," + std::to_string(lv) + ")");
    }
    Extended_pop& extended_pop() override { return extended; }
    void setBoudouPer() override { log_.add("scene.setBoudouPer"); }

    bool night = true;
    bool capacityFull = false;
    std::vector<bool> soundFlags;
    double used = 0;
    ObjectContainer* target = nullptr;

private:
    CallLog& log_;
    SAVEDATA& save_;

public:
    ReportingExtended extended;
};

}  // namespace zelko::testing
