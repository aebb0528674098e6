#pragma once
#include <string>

#include "platform/display/geometry.h"
#include "services/ads/ad.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// A rectangle ad slot of a dialog: logs "<name>._set", "._reload", "._start" and "._stop" and
// keeps the rectangle it was laid at.
class FakeRectangleAd final : public Ad {
public:
    FakeRectangleAd(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void _setDisplayFotter() override { log_.add(name_ + "._setDisplayFotter"); }
    void _start() override {
        started = true;
        log_.add(name_ + "._start");
    }
    void _stop() override {
        started = false;
        log_.add(name_ + "._stop");
    }
    void _chudan() override { log_.add(name_ + "._chudan"); }
    void _onActive() override { log_.add(name_ + "._onActive"); }
    bool is_conmplete() const override { return false; }
    void _set(double x, double y, double width, double height) override {
        rect = {x, y, width, height};
        log_.add(name_ + "._set");
    }
    void _reload() override { log_.add(name_ + "._reload"); }

    bool started = false;
    rt::Rect rect;

private:
    CallLog& log_;
    std::string name_;
};

}  // namespace zelko::testing
