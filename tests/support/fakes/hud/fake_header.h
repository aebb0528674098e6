/*
 * Replaces the top bar in tests with a recorder: calls go to a shared log by name, and the
 * arguments worth checking are kept in public fields. Experience amounts accumulate in order,
 * while the status key and the setting label hold just the latest value.
 */
#pragma once
#include <string>
#include <vector>

#include "support/fakes/services/call_log.h"
#include "ui/hud/services/header.h"

namespace zelko::testing {

// Logs as "header.<operation>" and keeps what it was given.
class FakeHeader final : public Header {
public:
    explicit FakeHeader(CallLog& log) : log_(log) {}
    void _init() override { log_.add("header._init"); }
    void updateSAVE() override { log_.add("header.updateSAVE"); }
    void _reload() override { log_.add("header._reload"); }
    void mirroring(TimeKeeper&) override { log_.add("header.mirroring"); }
    void addExp(int32_t amount) override {
        // The amounts are not summed: addExp(5) then addExp(7) leaves {5, 7}.
        exp.push_back(amount);
        log_.add("header.addExp");
    }
    void overCheck() override { log_.add("header.overCheck"); }
    void setBoudouPer() override { log_.add("header.setBoudouPer"); }
    void call_statusManager(const MastaObjectData& v) override {
        statusKey = v.getKey();
        log_.add("header.call_statusManager");
    }
    void statusManager_stop() override { log_.add("header.statusManager_stop"); }
    void viewDoom() override { log_.add("header.viewDoom"); }
    void viewEscape() override { log_.add("header.viewEscape"); }
    // Copied into a string because a view may not outlive the caller's text. This call writes no
    // log entry, so check `settingFrame` instead.
    void setSettingBtnFrame(std::string_view label) override { settingFrame = std::string(label); }
    void _remove() override { log_.add("header._remove"); }

private:
    CallLog& log_;

public:
    std::vector<int32_t> exp;
    std::string statusKey, settingFrame;
};

}  // namespace zelko::testing
