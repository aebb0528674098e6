#include "ui/dialogs/complete/scene_rectangle_ad.h"

#include <gtest/gtest.h>

#include "support/fakes/services/call_log.h"
#include "services/ads/ad.h"

namespace zelko::testing {
namespace {

class LoggingAd final : public Ad {
public:
    explicit LoggingAd(CallLog& log) : log_(log) {}
    void _setDisplayFotter() override { log_.add("_setDisplayFotter"); }
    void _start() override { log_.add("_start"); }
    void _stop() override { log_.add("_stop"); }
    void _chudan() override { log_.add("_chudan"); }
    void _onActive() override { log_.add("_onActive"); }
    bool is_conmplete() const override { return true; }
    void _set(double, double, double, double) override { log_.add("_set"); }
    void _reload() override { log_.add("_reload"); }
    void _set_location(double x, double y, double w, double h) override {
        log_.add("_set_location " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " + std::to_string(int(w)) +
                 " " + std::to_string(int(h)));
    }

private:
    CallLog& log_;
};

// The dialogs lay their slot without loading it (`_set` would reload a due page) and take the
// answer on web ads from the scene each time they ask.
TEST(SceneRectangleAd, DrivesTheEntryObjectsSlotAndAsksTheSceneAboutWebAds) {
    CallLog log;
    LoggingAd slot(log);
    bool ready = false;
    SceneRectangleAd ad(slot, [&ready] { return ready; });
    ad._reload();
    ad._set_location(170, 375, 300, 250);
    ad._start();
    ad._stop();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"_reload", "_set_location 170 375 300 250", "_start", "_stop"}));
    EXPECT_FALSE(ad.sinsaCheck());
    ready = true;
    EXPECT_TRUE(ad.sinsaCheck());
}

}  // namespace
}  // namespace zelko::testing
