/*
 * Gives tests a bottom bar that draws nothing: FakePopup handles showing and closing, and the
 * remaining calls are logged, with coin amounts kept as well. The arguments of update and
 * mirroring are ignored.
 */
#pragma once
#include <vector>

#include "support/fakes/fake_popup.h"
#include "ui/hud/services/footer.h"

namespace zelko::testing {

// Logs as "footer.<operation>"; a popup observer that never shuts itself down.
class FakeFooter final : public FakePopup<Footer> {
public:
    explicit FakeFooter(CallLog& log) : FakePopup(log, "footer") {}
    void _init() override { note("_init"); }
    void updateSAVE() override { note("updateSAVE"); }
    void _reload() override { note("_reload"); }
    void _reloadIncome() override { note("_reloadIncome"); }
    void update(ThreadCapture&) override { note("update"); }
    void mirroring(TimeKeeper&) override { note("mirroring"); }
    void playGetCoinMC(double value) override {
        // The log entry carries no amount, so `coins` is where the values and their order can be
        // checked.
        coins.push_back(value);
        note("playGetCoinMC");
    }
    bool isExtraPause() const override { return extraPause; }
    void extraPauseReset() override {
        // Clears the flag a test raised, so isExtraPause answers false afterwards.
        extraPause = false;
        note("extraPauseReset");
    }
    void productManager_stop() override { note("productManager_stop"); }

    bool extraPause = false;
    std::vector<double> coins;
};

}  // namespace zelko::testing
