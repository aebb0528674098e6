#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main/main_fixture.h"
#include "platform/display/clip.h"
#include "platform/runtime/runtime.h"
#include "scene/popup/thread_capture.h"
#include "ui/dialogs/services/dialog_host.h"

namespace zelko::testing {

// The scene's side of the dialogs: day or night, the one pause and the hand-back, each call
// written to `calls`.
class FakeDialogHost : public ThreadCapture, public DialogHost {
public:
    ThreadCapture& popupHolder() override { return *this; }
    bool isNight() const override { return night; }
    bool isPause() const override { return paused; }
    void pauseON() override {
        paused = true;
        calls.push_back("pauseON");
    }
    void pauseOFF() override {
        paused = false;
        calls.push_back("pauseOFF");
    }
    void registThread() override {}
    void threadEnd() override { calls.push_back("threadEnd"); }
    // Puts a popup in front and tells the observers.
    void front(IThreadObject* popup) {
        _myThread = popup;
        notifyObservers();
    }
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    bool night = false;
    bool paused = false;
    std::vector<std::string> calls;
};

// A started entry object (for its sounds, store and browser), a scene host, and the dialog
// under test on top of the stage.
class InfoDialogTest : public MainTest {
protected:
    std::shared_ptr<FakeDialogHost> host = std::make_shared<FakeDialogHost>();

    void SetUp() override {
        MainTest::SetUp();
        start();
    }
    template <class T>
    std::shared_ptr<T> onStage(std::shared_ptr<T> dialog) {
        rt::Runtime::current().stage().addChild(dialog);
        return dialog;
    }
    // Forgets the effects heard so far.
    void quiet() { main->sound->seStop(); }
    bool heard(const char* effect) const { return main->sound->soundMaster.sm.isRecent(effect); }
    void ms(double n) { runtime->advanceMs(n); }
    rt::Clip& clip(const std::string& path) { return *static_cast<rt::Clip*>(runtime->find(path)); }
    // Taps a fading dialog's close button, and again 100 ms into the closing fade, where the
    // tap is ignored.
    void tapCloseTwice(const std::string& path) {
        quiet();
        ASSERT_TRUE(runtime->tap(path));
        EXPECT_TRUE(heard("clickSound"));
        ms(100);
        quiet();
        ASSERT_TRUE(runtime->tap(path));
        EXPECT_FALSE(heard("clickSound")) << "a tap during the closing fade";
    }
};

// Day or night, over someone else's pause or none; `takes`: whether a dialog that pauses only a
// running day takes the pause.
struct PauseCase {
    const char* name;
    bool night;
    bool pausedBefore;
    bool takes;
};

inline const auto kPauseCases = ::testing::Values(PauseCase{"Day", false, false, true}, PauseCase{"DayPaused", false, true, false},
                                                  PauseCase{"Night", true, false, false});
inline std::string pauseCaseName(const ::testing::TestParamInfo<PauseCase>& info) { return info.param.name; }

// One dialog of type T on the stage, made after the entry object so that it lies on top, and
// a count of the calls of its notify function.
template <class T>
class InfoDialogOf : public InfoDialogTest {
protected:
    std::shared_ptr<T> dialog;
    int notified = 0;

    void SetUp() override {
        InfoDialogTest::SetUp();
        dialog = onStage(std::make_shared<T>());
    }
    std::function<void()> notifier() {
        return [this] { ++notified; };
    }
    void given(const PauseCase& c) {
        host->night = c.night;
        host->paused = c.pausedBefore;
    }
};

}  // namespace zelko::testing
