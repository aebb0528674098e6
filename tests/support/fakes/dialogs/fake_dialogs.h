/*
 * Replaces the game screen's dialogs with recorders for scene tests. Each class gives FakePopup
 * the shared call log and its own name, and its overrides store the data they need before noting
 * the call. The log therefore shows the order of calls across all dialogs, while the public
 * members show the last data each one was handed. Two fakes also keep a close callback, through
 * which a test can play the closing of the dialog.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "support/fakes/fake_popup.h"
#include "ui/dialogs/services/complete_pop.h"
#include "ui/dialogs/services/extended_pop.h"
#include "ui/dialogs/services/help_pop.h"
#include "ui/dialogs/services/levelup_pop.h"
#include "ui/dialogs/services/manual_pop.h"
#include "ui/dialogs/services/mission_pop.h"
#include "ui/dialogs/services/result_pop.h"
#include "ui/dialogs/services/setting_pop.h"
#include "ui/dialogs/services/simple_dialog_pop.h"
#include "ui/dialogs/services/talky_mc.h"

namespace zelko::testing {

// Fakes of the game screen's dialogs: each logs as "<name>.<operation>" and keeps what it was
// handed, so scene tests can check both the order of calls and their data.

class FakeResult final : public FakePopup<Result_pop> {
public:
    explicit FakeResult(CallLog& log) : FakePopup(log, "result") {}
    // The arguments are not kept; a test can see only that the call was made.
    void _init(Main&, ResultHost&) override { note("_init"); }
    void close_interAd() override { note("close_interAd"); }
};

class FakeComplete final : public FakePopup<Complete_pop> {
public:
    explicit FakeComplete(CallLog& log) : FakePopup(log, "complete") {}
    void _init(Main&, GameScene&) override { note("_init"); }
    // Shares ownership, so the mission stays alive as long as the fake holds it.
    void setCompleteBuildMission(std::shared_ptr<MissionData> m) override {
        mission = std::move(m);
        note("setCompleteBuildMission");
    }
    std::shared_ptr<MissionData> mission;
};

class FakeExtended final : public FakePopup<Extended_pop> {
public:
    explicit FakeExtended(CallLog& log) : FakePopup(log, "extended") {}
    void _init(Main&, GameScene&) override { note("_init"); }
    // The slot is borrowed, not owned: target may be compared at any time, but followed only while
    // the slot still exists.
    void setMyTarget(const SlotHolder* slot) override {
        target = slot;
        note("setMyTarget");
    }
    // The six values are dropped, so a test can check when this is called but not with what.
    void setEffectiveStatus(int32_t, double, int32_t, int32_t, double, int32_t) override {
        note("setEffectiveStatus");
    }
    const SlotHolder* target = nullptr;
};

class FakeLevelup final : public FakePopup<Levelup_pop> {
public:
    explicit FakeLevelup(CallLog& log) : FakePopup(log, "levelup") {}
    void _init(Main&, GameScene&) override { note("_init"); }
    void updateSAVE() override { note("updateSAVE"); }
};

class FakeMissionList final : public FakePopup<Mission_pop> {
public:
    explicit FakeMissionList(CallLog& log) : FakePopup(log, "missions") {}
    void _init(Main&, DialogHost&) override { note("_init"); }
    // Copies the list but shares its missions: entries added to the caller's list later do not
    // show here, changes inside a mission do.
    void setMissionIchiranData(const std::vector<std::shared_ptr<MissionData>>& m) override {
        held = m;
        note("setMissionIchiranData");
    }
    // The parameter is the mission log, not the call log; the call itself is recorded through
    // note().
    void setClearedIchiranData(const MissionLog& log) override {
        cleared = log;
        note("setClearedIchiranData");
    }
    std::vector<std::shared_ptr<MissionData>> held;
    // Empty until the setter has run, which tells "not called" from "called with an empty log".
    std::optional<MissionLog> cleared;
};

class FakeManual final : public FakePopup<Manual_pop> {
public:
    explicit FakeManual(CallLog& log) : FakePopup(log, "manual") {}
    void _init(Main&, DialogHost&) override { note("_init"); }
};

class FakeTalky final : public FakePopup<TalkyMC> {
public:
    explicit FakeTalky(CallLog& log) : FakePopup(log, "talky") {}
    void _init(GameScene&) override { note("_init"); }
    // New data opens a new question, so answered goes back to false. request is left as it was, so
    // after both setters have run the call log tells which came last.
    void setBuildData(std::shared_ptr<MissionData> m) override {
        mission = std::move(m);
        answered = false;
        note("setBuildData");
    }
    void setEasyData(std::shared_ptr<SimpleMission> r) override {
        request = std::move(r);
        answered = false;
        note("setEasyData");
    }
    // Agreeing and denying both set answered; only the logged name tells them apart.
    void setAgreeText() override {
        answered = true;
        note("setAgreeText");
    }
    void setDenyText() override {
        answered = true;
        note("setDenyText");
    }
    std::shared_ptr<MissionData> mission;
    std::shared_ptr<SimpleMission> request;
    bool answered = false;
};

class FakeSimpleDialog final : public FakePopup<SimpleDialog_pop> {
public:
    explicit FakeSimpleDialog(CallLog& log) : FakePopup(log, "simpledialog") {}
    void _init(GameScene&) override { note("_init"); }
    void setMissionData(std::shared_ptr<SimpleMission> r) override {
        request = std::move(r);
        note("setMissionData");
    }
    std::shared_ptr<SimpleMission> request;
};

// Its shutdown closes like finalize: the close callback runs.
class FakeHelp final : public FakePopup<Help_pop> {
public:
    explicit FakeHelp(CallLog& log) : FakePopup(log, "help") {}
    // Only the close callback is kept; the save data and the hosts are ignored.
    void _init(Main&, SAVEDATA&, DialogHost&, std::function<void()> close) override {
        onClose = std::move(close);
        note("_init");
    }
    void toBoostMode() override { note("toBoostMode"); }
    void toMedicalMode() override { note("toMedicalMode"); }
    void toStressMode() override { note("toStressMode"); }
    // The base shuts down first, so its work is done when the callback runs. An empty callback is
    // skipped. onClose is not cleared, so a second shutdown would run it again.
    void shutdown() override {
        FakePopup::shutdown();
        if (onClose) onClose();
    }
    std::function<void()> onClose;
};

// Unlike FakeHelp, this does not run its callback on shutdown; a test that wants the dialog closed
// calls onClose itself.
class FakeSetting final : public FakePopup<Setting_pop> {
public:
    explicit FakeSetting(CallLog& log) : FakePopup(log, "setting") {}
    void _init(Main&, DialogHost&, std::function<void()> close) override {
        onClose = std::move(close);
        note("_init");
    }
    std::function<void()> onClose;
};

}  // namespace zelko::testing
