#pragma once
#include <cstdint>

#include "people/observer/human_generator.h"
#include "people/observer/observer_list.h"
#include "platform/events/event_dispatcher.h"
#include "scene/clock/clock_owner.h"
#include "scene/clock/quick_mode_observer.h"
#include "scene/clock/time_mirror.h"

namespace zelko {

// The game clock: the working day from 7:30 to 17:00 in game minutes, driven by ticks. Every
// 7th tick (every 3rd in quick mode) is a minute step, which sends MINUTE, then HALF_HOUR at
// :00 and :30, then tells the mirrors. Every tick is followed by FRAME. It stands still at
// night and while paused (FRAME still goes out). Listen with `listen(MyGameEvent::MINUTE, ...)`.
//
// It ticks from its own frame subscription, from creation on; the scene's frame loop calls
// `main_loop` as well once the scene has started, so the game screen runs two ticks a frame.
class TimeKeeper : public HumanGenerator, public QuickModeObserver {
public:
    static constexpr int32_t DEFAULT_HOUR = 7;
    static constexpr int32_t DEFAULT_MINUTE = 30;
    static constexpr int32_t FINISH_HOUR = 17;
    static constexpr int32_t FINISH_MINUTE = 0;

    // Registers with the owner's quick-mode list and subscribes to the runtime's frames.
    explicit TimeKeeper(ClockOwner& owner);
    ~TimeKeeper() override;

    // One tick, then one FRAME event.
    void main_loop(const rt::Event& frameEvent);

    // 17:00, stopped for the night; the mirrors are told.
    void night_start();
    // 7:30 and running, the tick count from zero; the mirrors are not told.
    void day_start();
    // Jumps to 16:59 without events, mirror calls or a change of the tick count.
    void TimeCheat();
    void pauseON() { pauseFlg = true; }
    void pauseOFF() { pauseFlg = false; }
    // Keeps the tick count, so a switch can make the next tick a minute step.
    void quickModeUpdate(bool quickStatus) override { quickMode = quickStatus; }
    // Stops for the night.
    void _end() { _isNight = true; }

    int32_t getHour() const { return hour; }
    int32_t getMinute() const { return minute; }
    int32_t getStatus() const override { return hour; }
    int32_t getFinishHour() const { return FINISH_HOUR; }
    int32_t getFinishMinute() const { return FINISH_MINUTE; }
    bool isNight() const { return _isNight; }
    bool isPaused() const { return pauseFlg; }
    bool isQuickMode() const { return quickMode; }
    // Ticks since the last minute step.
    int32_t tickCount() const { return fcnt; }

    // Appends; the same mirror may stand twice.
    void addMirror(TimeMirror& mirror);
    // Removes its first occurrence.
    void deleteMirror(TimeMirror& mirror);
    void notifyMirrors();
    // Sends HALF_HOUR; the observer list is never called.
    void notifyObservers() override;

    // Empties the mirrors, ends the frame subscription and leaves the owner's quick-mode list.
    void _remove();

private:
    static constexpr int32_t mpf = 6;
    static constexpr int32_t q_mpf = 2;

    void time_ticker();

    ClockOwner* owner_;
    rt::Subscription frame_;
    ObserverList<TimeMirror> mirrors;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t fcnt = 0;
    bool quickMode = false;
    bool pauseFlg = false;
    bool _isNight = true;
};

}  // namespace zelko
