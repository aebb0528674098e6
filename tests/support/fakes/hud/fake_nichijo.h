/*
 * Splits what it is told in two: lifecycle calls are appended to the shared log in call order,
 * while the notice and its length only overwrite public fields and leave no entry.
 */
#pragma once
#include <string>

#include "support/fakes/services/call_log.h"
#include "ui/hud/services/nichijo_mc.h"

namespace zelko::testing {

// Logs as "ticker.<operation>" and keeps the notice and its length.
class FakeNichijo final : public NichijoMC {
public:
    explicit FakeNichijo(CallLog& log) : log_(log) {}
    void _init(Main&) override { log_.add("ticker._init"); }
    void setTime(int32_t frame) override { frames = frame; }
    void setNaiyou(const std::string& naiyou) override { text = naiyou; }
    void _start() override { log_.add("ticker._start"); }
    void _end() override { log_.add("ticker._end"); }
    void _remove() override { log_.add("ticker._remove"); }

private:
    // Held by reference, so the log must outlive the fake.
    CallLog& log_;

public:
    int32_t frames = 0;
    std::string text;
};

}  // namespace zelko::testing
