#pragma once
#include <string>

#include "platform/display/geometry.h"
#include "scene/popup/thread_capture.h"
#include "support/fakes/services/call_log.h"
#include "ui/dialogs/complete/extended_host.h"
#include "ui/dialogs/complete/rectangle_ad.h"
#include "ui/dialogs/levelup/levelup_host.h"

namespace zelko::testing {

// The rectangle slot as the dialogs drive it: each call logged as "ad.<operation>", the last
// rectangle kept; `ready` is the answer of `sinsaCheck`.
class FakeDialogAd final : public RectangleAd {
public:
    explicit FakeDialogAd(CallLog& log) : log_(log) {}
    void _reload() override { log_.add("ad._reload"); }
    void _set_location(double x, double y, double width, double height) override {
        location = {x, y, width, height};
        log_.add("ad._set_location");
    }
    void _start() override {
        started = true;
        log_.add("ad._start");
    }
    void _stop() override {
        started = false;
        log_.add("ad._stop");
    }
    bool sinsaCheck() const override { return ready; }

    bool ready = false;
    bool started = false;
    rt::Rect location;

private:
    CallLog& log_;
};

// The scene as the popup holder: hand-backs logged as "threadEnd"; `front` puts a popup in
// front and tells the observers.
class FakeAdHolder : public ThreadCapture {
public:
    void registThread() override {}
    void threadEnd() override { log.add("threadEnd"); }
    void front(IThreadObject* popup) {
        _myThread = popup;
        notifyObservers();
    }

    CallLog log;
    FakeDialogAd ad{log};
};

// The scene's side of the mission-complete and building-complete dialogs.
class FakeExtendedHost final : public FakeAdHolder, public ExtendedHost {
public:
    ThreadCapture& popupHolder() override { return *this; }
    RectangleAd& rectangleAd() override { return ad; }
    void notify_extendedClose() override { log.add("notify_extendedClose"); }
};

// The scene's side of the level-up dialog: day or night and the one pause, logged as
// "pauseON" and "pauseOFF".
class FakeLevelupHost final : public FakeAdHolder, public LevelupHost {
public:
    ThreadCapture& popupHolder() override { return *this; }
    RectangleAd& rectangleAd() override { return ad; }
    bool isNight() const override { return night; }
    bool isPause() const override { return paused; }
    void pauseON() override {
        paused = true;
        log.add("pauseON");
    }
    void pauseOFF() override {
        paused = false;
        log.add("pauseOFF");
    }

    bool night = false;
    bool paused = false;
};

}  // namespace zelko::testing
