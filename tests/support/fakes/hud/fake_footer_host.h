#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "people/observer/observer_list.h"
#include "scene/clock/clock_owner.h"
#include "scene/popup/thread_capture.h"
#include "support/fakes/hud/fake_menu.h"
#include "ui/hud/footer/footer_host.h"

namespace zelko::testing {

// The scene's side of the bottom bar: its state as plain fields, the popup holder with the
// menu, the day/night list, and each call it receives written to `calls`. The menu calls act
// as the scene's do: the menu in that mode comes in front, or closes when it is in front in
// that mode already. Like the scene it also owns the clock.
class FakeFooterHost : public ThreadCapture, public FooterHost, public ClockOwner {
public:
    FakeFooterHost(SAVEDATA& save, MainSound& sound, FakeMenu& menu) : save_(save), sound_(sound), menu_(menu) {
        menu_.myCapture(this);
    }

    SAVEDATA& saveData() override { return save_; }
    MainSound& sounds() override { return sound_; }
    ThreadCapture& popupHolder() override { return *this; }
    void addDayNightObserver(DayNightObserver& o) override { dayNight.addOnce(o); }
    void removeDayNightObserver(DayNightObserver& o) override { dayNight.removeAll(o); }
    const Menu_pop* menu_pop() const override { return &menu_; }
    bool menuBackdropMoving() const override { return backdropMoving; }
    Tutorial_pop* tutorial_pop() override { return tutorial; }

    bool isNight() const override { return night; }
    bool isBusy() const override { return busy; }
    bool isPause() const override { return paused; }
    bool isPlayingChapters() const override { return chapters; }
    double getKyuryo() const override { return wages; }

    void setNotice(const std::string& naiyou, int32_t frame) override {
        calls.push_back("setNotice " + naiyou + " " + std::to_string(frame));
    }
    void call_notice() override { calls.push_back("call_notice"); }
    void pauseON() override {
        calls.push_back("pauseON");
        paused = true;
    }
    void pauseOFF() override {
        calls.push_back("pauseOFF");
        paused = false;
    }

    void call_shujinMenu() override { openMenu("call_shujinMenu", FakeMenu::Mode::Shujin, &Menu_pop::toShujinMode); }
    void call_kanshuMenu() override { openMenu("call_kanshuMenu", FakeMenu::Mode::Kanshu, &Menu_pop::toKanshuMode); }
    void call_extendMenu() override { openMenu("call_extendMenu", FakeMenu::Mode::Extend, &Menu_pop::toExtendMode); }
    void call_skillMenu() override { openMenu("call_skillMenu", FakeMenu::Mode::Skill, &Menu_pop::toSkillMode); }
    void call_help(std::string_view key) override { calls.push_back("call_help " + std::string(key)); }

    void addQuickModeObserver(QuickModeObserver&) override {}
    void removeQuickModeObserver(QuickModeObserver&) override {}

    void registThread() override {}
    void threadEnd() override { front(nullptr); }
    // Puts a popup in front (or none) and tells the observers, as the front switch does.
    void front(IThreadObject* popup) {
        _myThread = popup;
        notifyObservers();
        if (popup) popup->run();
    }
    // The day or the night starts.
    void dayOrNight(bool isNight) {
        night = isNight;
        dayNight.forEach([isNight](DayNightObserver& o) { o.updateDayOrNight(isNight); });
    }

    bool night = true, busy = false, paused = false, chapters = false, backdropMoving = false;
    double wages = 0;
    Tutorial_pop* tutorial = nullptr;
    ObserverList<DayNightObserver> dayNight;
    std::vector<std::string> calls;

private:
    void openMenu(const char* call, FakeMenu::Mode mode, void (Menu_pop::*choose)()) {
        calls.push_back(call);
        if (_myThread == &menu_ && menu_.mode == mode) {
            menu_.mode = FakeMenu::Mode::None;
            menu_.finalize();
            return;
        }
        (menu_.*choose)();
        front(&menu_);
    }

    SAVEDATA& save_;
    MainSound& sound_;
    FakeMenu& menu_;
};

}  // namespace zelko::testing
