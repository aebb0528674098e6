#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "people/observer/observer_list.h"
#include "scene/clock/clock_owner.h"
#include "scene/clock/time_keeper.h"
#include "scene/popup/popup_protocol.h"

namespace zelko::testing {

// A log of what happened, as space-separated words.
struct Log {
    std::string text;
    void operator()(std::string_view word) {
        text += word;
        text += ' ';
    }
    // Returns the words since the last take and empties the log; the trailing space is dropped, so
    // "a b " comes back as "a b" and an empty log as "".
    std::string take() {
        std::string t = text;
        if (!t.empty()) t.pop_back();
        text.clear();
        return t;
    }
};

// A popup that logs its run, its hand-back and, when it was showing, its shutdown.
class FakePopup : public IThreadObject {
public:
    FakePopup(std::string tag, PopupKind kind, Log& log) : tag(std::move(tag)), kind(kind), log(log) {}

    void run() override {
        shown = true;
        log("run:" + tag);
        // Runs last, when the popup already counts as shown and its word is in the log, so a hook
        // that calls the holder adds its words after this one.
        if (onRun) onRun();
    }
    void finalize() override {
        // Cleared before threadEnd, which may bring up the next popup at once: a shutdown that
        // reaches this one from there then logs nothing.
        shown = false;
        log("fin:" + tag);
        _myCapture->threadEnd();
    }
    void shutdown() override {
        // A popup that is not showing stays silent, so a shutdown reaching hidden popups does not
        // clutter the expected logs.
        if (shown) log("shut:" + tag);
        shown = false;
    }
    PopupKind popupKind() const override { return kind; }

    std::string tag;
    PopupKind kind;
    Log& log;
    bool shown = false;
    std::function<void()> onRun;
};

// The footer: an observer whose update only refreshes it.
class FakeFooter : public FakePopup {
public:
    explicit FakeFooter(Log& log) : FakePopup("footer", PopupKind::Footer, log) {}
    // Replaces the inherited reaction to a front change, so the footer is neither shut down nor
    // run by it.
    void update(ThreadCapture&) override { log("refresh"); }
};

struct FakeTicker : NoticeTicker {
    void setTime(int32_t frame) override { log += "time:" + std::to_string(frame) + " "; }
    void setNaiyou(const std::string& naiyou) override { log += "text:" + naiyou + " "; }
    void _start() override { log += "start "; }
    void _end() override { log += "end "; }
    std::string log;
};

// The game scene as far as the popup protocol reaches it: flags the test sets, and the
// scene's chores written to `decor` (the main log keeps popups, checks and pauses).
class SceneStandIn : public PopupProtocol, public ClockOwner, public PauseObserver {
public:
    explicit SceneStandIn(Log& log) : log(log) {}

    // Adding the same observer twice keeps one entry, and removal takes out all entries for it.
    void addQuickModeObserver(QuickModeObserver& o) override { quick.addOnce(o); }
    void removeQuickModeObserver(QuickModeObserver& o) override { quick.removeAll(o); }
    void updatePause(bool on) override { log(on ? "pause:on" : "pause:off"); }

    // All off means an ordinary day with nothing playing; a test turns on just the conditions it
    // needs.
    bool night = false, chapters = false, smoking = false, tutorial = false, arrivalClip = false;
    bool menuBuildMode = false, menuPlacing = false, footerExtra = false, video = false;
    // May stay empty: checkMission then logs its word and reports false.
    std::function<bool()> onCheckMission;
    std::shared_ptr<TimeKeeper> clock;
    FakeTicker ticker;
    Log& log;
    Log decor;
    ObserverList<QuickModeObserver> quick;

    bool isNight() const override { return night; }
    bool isPlayingChapters() const override { return chapters; }
    bool fieldIsSmorking() const override { return smoking; }
    bool tutorialVisible() const override { return tutorial; }
    bool arrivalClipVisible() const override { return arrivalClip; }
    bool menuIsRoomBuildMode() const override { return menuBuildMode; }
    bool menuIsPutStandby() const override { return menuPlacing; }
    bool footerInExtraPause() const override { return footerExtra; }
    bool inPlayingVideo() const override { return video; }
    TimeKeeper* keeper() override { return clock.get(); }
    NoticeTicker& noticeTicker() override { return ticker; }

    void stop_glossyMCs() override { log("glossy"); }
    void extraPauseReset() override {
        footerExtra = false;
        decor("extraPauseReset");
    }
    void setManualButtonFrame(std::string_view label) override { decor("manual:" + std::string(label)); }
    void setSettingButtonFrame(std::string_view label) override { decor("setting:" + std::string(label)); }
    void startFooterAd() override { decor("adOn"); }
    void stopFooterAd() override { decor("adOff"); }
    void showStandbyPanel() override { decor("standby"); }
    void toSudden() override { decor("sudden"); }
    void close_targetMarker() override { decor("marker"); }
    bool checkMission() override {
        log("check");
        return onCheckMission ? onCheckMission() : false;
    }
    void call_appJisha_start() override { decor("jisha"); }
    void ad_chudan_all() override { decor("adsSuspended"); }
    void interLoadPlay() override { decor("interLoadPlay"); }
    void ad_active_all() override { decor("adsActive"); }
    void resultClose_interAd(IThreadObject& result) override { decor("interClosed:" + result.name); }
};

}  // namespace zelko::testing
