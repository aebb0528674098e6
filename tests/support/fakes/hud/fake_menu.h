/*
 * Acts as the menu popup in tests: one `mode` field records the last mode chosen, and the mode
 * queries are derived from it. Choosing a mode does not show the menu; run, from FakePopup, does
 * that.
 */
#pragma once
#include "support/fakes/fake_popup.h"
#include "ui/hud/services/menu_pop.h"

namespace zelko::testing {

// Logs as "menu.<operation>"; the mode calls set the mode the answers report.
class FakeMenu final : public FakePopup<Menu_pop> {
public:
    enum class Mode { None, Shujin, Kanshu, Skill, Extend, Setting };

    explicit FakeMenu(CallLog& log) : FakePopup(log, "menu") {}
    void _init() override { note("_init"); }
    void updateSAVE() override { note("updateSAVE"); }
    void toShujinMode() override { setMode(Mode::Shujin, "toShujinMode"); }
    void toKanshuMode() override { setMode(Mode::Kanshu, "toKanshuMode"); }
    void toSkillMode() override { setMode(Mode::Skill, "toSkillMode"); }
    void toExtendMode() override { setMode(Mode::Extend, "toExtendMode"); }
    void toSettingMode() override { setMode(Mode::Setting, "toSettingMode"); }
    bool isExtendMode() const override { return mode == Mode::Extend; }
    bool isSkillMode() const override { return mode == Mode::Skill; }
    bool isPutStandby() const override { return putStandby; }
    bool call_checkDialog() override {
        note("call_checkDialog");
        // True only when both hold: in Skill mode with `putStandby` set the answer is still false.
        return isExtendMode() && putStandby;
    }
    void play_loop() override { note("play_loop"); }

    // Closing through finalize or shutdown keeps the mode, so whoever needs None after a close
    // must set it.
    Mode mode = Mode::None;
    bool putStandby = false;

private:
    void setMode(Mode m, const char* op) {
        mode = m;
        note(op);
    }
};

}  // namespace zelko::testing
