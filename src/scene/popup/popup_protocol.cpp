/*
 * Decides which popup stands in front, which ones wait, and who holds the pause. A popup enters
 * through setMyThread or one of the place methods, and its finalize calls threadEnd, which clears
 * the front and lets the next queued dialog in. Dialogs that meet a busy scene wait in deferred_
 * until stepDeferred places them. One pause flag serves all holders, and a holder's mark tells
 * whether its end may release it.
 */
#include "scene/popup/popup_protocol.h"

#include <algorithm>
#include <exception>

#include "platform/base/game_error.h"
#include "platform/base/trace.h"
#include "scene/clock/time_keeper.h"

namespace zelko {
namespace {

PopupKind kindOf(const IThreadObject* popup) { return popup ? popup->popupKind() : PopupKind::Other; }

bool keepsTheScene(PopupKind k) {
    return k == PopupKind::Result || k == PopupKind::MissionComplete || k == PopupKind::Levelup;
}

// Popups that close when another kind of popup comes to the front.
bool givesWay(PopupKind k) {
    return k == PopupKind::MissionList || k == PopupKind::Manual || k == PopupKind::MissionComplete ||
           k == PopupKind::BuildingComplete;
}

}  // namespace

void PopupProtocol::setMyThread(IThreadObject* popup) {
    // The menu in front asked for again may close while busy (the scene lets only its closes
    // through), so that a dialog queued behind it can come.
    const bool menuAgain = popup && popup == _myThread && popup->popupKind() == PopupKind::Menu;
    if (popup && isBusy() && !menuAgain) return;
    IThreadObject* front = _myThread;
    if (front && popup) {
        const PopupKind was = front->popupKind(), now = popup->popupKind();
        // Asking again for the status dialog in front only reruns it; the front has not changed,
        // so no observer is told.
        if (front == popup && now == PopupKind::Status) {
            front->run();
            return;
        }
        if (front == popup && now == PopupKind::Menu) {
            if (!menuIsRoomBuildMode()) stop_glossyMCs();
            front->run();
            return;
        }
        if (givesWay(was) && now != was) front->shutdown();
        if (was == PopupKind::Menu && now != PopupKind::Menu && footerInExtraPause()) extraPauseReset();
    }
    // Clearing the front skips the busy test above. A queued result makes isBusy true by itself,
    // so with that test it could never come out.
    if (!popup && !queue_.empty()) {
        popup = queue_.front();
        queue_.erase(queue_.begin());
    }
    // Set before the observers are told, since they compare themselves with the holder's current
    // front.
    _myThread = popup;
    notifyObservers();
    if (kindOf(popup) != PopupKind::Manual) setManualButtonFrame("offFrame");
    setSettingButtonFrame(kindOf(popup) == PopupKind::Setting ? "onFrame" : "offFrame");
    if (!popup) {
        startFooterAd();
        if (isNight()) showStandbyPanel();
        toSudden();
        return;
    }
    if (popup->popupKind() == PopupKind::Result) stopFooterAd();
    popup->run();
}

// The order matters: the queue is served first, missions are checked only if the front stayed
// empty, and the waiting functions run only if that check brought up no popup and queued none.
void PopupProtocol::threadEnd() {
    close_targetMarker();
    setMyThread(nullptr);
    if (!_myThread) checkMission();
    if (!_myThread && queue_.empty()) runThreadEndFunctions();
}

void PopupProtocol::runThreadEndFunctions() {
    while (!threadEndYoyakuFunction.empty() && !_myThread) {
        // Taken off the list before it is called, so a function that causes another hand-back is
        // not run a second time.
        auto fn = std::move(threadEndYoyakuFunction.front());
        threadEndYoyakuFunction.pop_front();
        fn();
    }
}

void PopupProtocol::threadCancel() {
    IThreadObject* front = _myThread;
    if (!front || _pauseFlg || tutorialVisible()) return;
    const PopupKind k = front->popupKind();
    // A result, the speech bubble and a menu in put standby cannot be cancelled from outside.
    if (k == PopupKind::Result || k == PopupKind::Talky || (k == PopupKind::Menu && menuIsPutStandby())) return;
    close_targetMarker();
    shutdownFront();
}

void PopupProtocol::shutdownFront() {
    IThreadObject* front = _myThread;
    front->shutdown();
    // A shutdown that handed back (the plan screen's) has cleared the front already, and what
    // its hand-back brought to the front stays there.
    if (_myThread == front) setMyThread(nullptr);
}

bool PopupProtocol::isBusy() const {
    if (fieldIsSmorking() || isPlayingChapters()) return true;
    // Queued dialogs count as well, so no other popup slips in ahead of a waiting result.
    if (std::any_of(queue_.begin(), queue_.end(), [](const IThreadObject* p) { return keepsTheScene(kindOf(p)); }))
        return true;
    return _myThread && keepsTheScene(_myThread->popupKind());
}

void PopupProtocol::placeResult(IThreadObject& result) { queue_.insert(queue_.begin(), &result); }

void PopupProtocol::placeMissionComplete(IThreadObject& dialog) { place(dialog, Rule::MissionComplete); }

void PopupProtocol::placeLevelup(IThreadObject& dialog) { place(dialog, Rule::Levelup); }

void PopupProtocol::place(IThreadObject& popup, Rule rule) {
    // With an empty front and one dialog queued, a mission-complete dialog still goes straight to
    // the front, while a level-up is appended.
    const bool toFront = !_myThread && (rule == Rule::MissionComplete || queue_.empty());
    if (!toFront) {
        queue_.push_back(&popup);
        return;
    }
    // setMyThread would drop the popup without a word while busy, hence the deferred list below.
    if (!isBusy()) {
        setMyThread(&popup);
        return;
    }
    auto same = [&](const Deferred& d) { return d.popup == &popup; };
    // A dialog already waiting is not added again.
    if (std::none_of(deferred_.begin(), deferred_.end(), same)) deferred_.push_back({&popup, rule});
}

void PopupProtocol::stepDeferred() {
    // The entry is copied and erased before place runs, because place may change the list. Once a
    // placed dialog makes the scene busy, the loop stops and the rest wait for a later step.
    while (!deferred_.empty() && !isBusy()) {
        Deferred d = deferred_.front();
        deferred_.erase(deferred_.begin());
        place(*d.popup, d.rule);
    }
}

// Leaves deferred_ as it is, so dialogs waiting there are still placed afterwards.
void PopupProtocol::clearQueues() {
    queue_.clear();
    threadEndYoyakuFunction.clear();
}

void PopupProtocol::shutdownFrontForArrival() {
    if (_myThread) shutdownFront();
}

void PopupProtocol::waitForArrival(IThreadObject& bubble) {
    arrivalBubble_ = &bubble;
    arriveFlg = true;
}

void PopupProtocol::arriveWaitLoop() {
    if (!arriveFlg || arrivalClipVisible()) return;
    // The switch is refused while the scene is busy; the flag then stays up and the next call
    // tries again.
    if (_myThread != arrivalBubble_) setMyThread(arrivalBubble_);
    if (_myThread == arrivalBubble_) {
        arriveFlg = false;
        arrivalBubble_ = nullptr;
    }
}

// The pause is a flag and not a count: repeated calls do nothing, and a single pauseOFF ends it
// however many asked for it.
void PopupProtocol::pauseON() {
    if (_pauseFlg) return;
    if (TimeKeeper* k = keeper()) k->pauseON();
    _pauseFlg = true;
    notifyPause();
}

void PopupProtocol::pauseOFF() {
    if (!_pauseFlg) return;
    if (TimeKeeper* k = keeper()) k->pauseOFF();
    _pauseFlg = false;
    notifyPause();
}

void PopupProtocol::notifyPause() {
    // A copy, so an observer that switches the pause during the round does not change what the
    // others are told.
    const bool flag = _pauseFlg;
    pauseObservers.forEach([flag](PauseObserver& o) {
        try {
            o.updatePause(flag);
        } catch (const std::exception& e) {
            // A failing observer is only traced, so that the remaining ones still hear of the
            // change.
            rt::trace(std::string("updatePause failed: ") + e.what());
        }
    });
}

// The mark is set only if this call began the pause. A zoom during a running pause leaves zoomFlg
// false, and its end then changes nothing.
bool PopupProtocol::takePauseByDay(bool& mark) {
    if (isNight() || _pauseFlg) return false;
    mark = true;
    pauseON();
    return true;
}

void PopupProtocol::releaseMarked(bool& mark) {
    if (!mark) return;
    // Cleared before the release, so an observer that calls back in here finds nothing left to
    // release.
    mark = false;
    pauseOFF();
}

void PopupProtocol::notify_zoomOn() { takePauseByDay(zoomFlg); }

void PopupProtocol::notify_zoomOff() { releaseMarked(zoomFlg); }

void PopupProtocol::call_jisha() {
    takePauseByDay(jishaPauseFlg);
    call_appJisha_start();
}

void PopupProtocol::close_jisha() {
    if (!isNight()) releaseMarked(jishaPauseFlg);
}

void PopupProtocol::open_interAd() { takePauseByDay(interPauseFlg); }

void PopupProtocol::close_interAd() {
    releaseMarked(interPauseFlg);
    if (_myThread && _myThread->popupKind() == PopupKind::Result) resultClose_interAd(*_myThread);
    ad_chudan_all();
    interLoadPlay();
    if (!inPlayingVideo()) ad_active_all();
}

void PopupProtocol::pauseForTutorial() {
    // Marked even at night or when the pause is already on, unlike takePauseByDay, so the
    // tutorial's release also ends a pause that began elsewhere.
    tutorialPauseFlg = true;
    pauseON();
}

void PopupProtocol::releaseTutorialPause() { releaseMarked(tutorialPauseFlg); }

void PopupProtocol::setNotice(const std::string& naiyou, int32_t frame) {
    NoticeTicker& ticker = noticeTicker();
    ticker.setTime(frame);
    ticker.setNaiyou(naiyou);
    naiyouSetFlg = true;
}

void PopupProtocol::call_notice() {
    if (!naiyouSetFlg) throw rt::GameError("内容が新しくセットされていない");
    // Each setNotice covers one start; a second call_notice without a new one throws.
    naiyouSetFlg = false;
    noticeTicker()._start();
}

void PopupProtocol::close_notice() { noticeTicker()._end(); }

}  // namespace zelko
