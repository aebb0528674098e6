/*
 * Turns frame ticks into game minutes and tells listeners and mirrors of each step. A tick goes
 * from `main_loop` to `time_ticker`, where pause and night hold the count, and is followed by a
 * FRAME event. A new clock is in its night state, so no minute passes before `day_start`.
 */
#include "scene/clock/time_keeper.h"

#include "platform/runtime/runtime.h"
#include "scene/clock/my_game_event.h"

namespace zelko {

TimeKeeper::TimeKeeper(ClockOwner& owner) : HumanGenerator("keeper"), owner_(&owner) {
    owner.addQuickModeObserver(*this);
    frame_ = rt::Runtime::current().frames().listen(rt::kEnterFrame, [this](rt::Event& e) { main_loop(e); });
}

TimeKeeper::~TimeKeeper() = default;

void TimeKeeper::main_loop(const rt::Event&) {
    time_ticker();
    dispatch(MyGameEvent(MyGameEvent::FRAME));
}

void TimeKeeper::time_ticker() {
    if (pauseFlg || _isNight) return;
    ++fcnt;
    if (fcnt <= (quickMode ? q_mpf : mpf)) return;
    fcnt = 0;
    // Testing before the increment lets 17:00 be announced like other minutes; the next minute
    // step then ends the day and sends neither MINUTE nor a mirror call.
    if (hour >= FINISH_HOUR && minute >= FINISH_MINUTE) {
        _end();
        return;
    }
    if (++minute == 60) {
        ++hour;
        minute = 0;
    }
    dispatch(MyGameEvent(MyGameEvent::MINUTE));
    if (minute % 30 == 0) notifyObservers();
    notifyMirrors();
}

void TimeKeeper::night_start() {
    hour = FINISH_HOUR;
    minute = FINISH_MINUTE;
    _isNight = true;
    notifyMirrors();
}

void TimeKeeper::day_start() {
    fcnt = 0;
    hour = DEFAULT_HOUR;
    minute = DEFAULT_MINUTE;
    _isNight = false;
}

// The next minute step carries 16:59 over to 17:00.
void TimeKeeper::TimeCheat() {
    hour = 16;
    minute = 59;
}

void TimeKeeper::addMirror(TimeMirror& mirror) { mirrors.add(mirror); }

void TimeKeeper::deleteMirror(TimeMirror& mirror) { mirrors.removeFirst(mirror); }

void TimeKeeper::notifyMirrors() {
    mirrors.forEach([this](TimeMirror& m) { m.mirroring(*this); });
}

void TimeKeeper::notifyObservers() { dispatch(MyGameEvent(MyGameEvent::HALF_HOUR)); }

void TimeKeeper::_remove() {
    mirrors.clear();
    frame_.remove();
    if (owner_) owner_->removeQuickModeObserver(*this);
    // Clearing the owner keeps a second call from unregistering again.
    owner_ = nullptr;
}

}  // namespace zelko
