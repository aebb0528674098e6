/*
 * Substitutes the plan popup in tests, taking show, hide and hand-back from FakePopup.
 */
#pragma once
#include "support/fakes/fake_popup.h"
#include "ui/hud/services/daily_order.h"

namespace zelko::testing {

// Logs as "plan.<operation>".
class FakeDailyOrder final : public FakePopup<DailyOrder> {
public:
    explicit FakeDailyOrder(CallLog& log) : FakePopup(log, "plan") {}
    void _init() override { note("_init"); }
    bool isTweenning() const override { return tweening; }

    // Running or finalizing the popup leaves this untouched; the test sets it.
    bool tweening = false;
};

}  // namespace zelko::testing
