#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "people/observer/observer_list.h"
#include "scene/popup/notice_ticker.h"
#include "scene/popup/pause_observer.h"
#include "scene/popup/thread_capture.h"

namespace zelko {

class TimeKeeper;

// The game screen's popup protocol: one popup in front, the queue of dialogs waiting for the
// front, the functions run on a hand-back, the busy state, the one pause flag with the marks
// of its holders, and the notice ticker. The game scene derives from it and answers the
// questions and chores at the bottom (the scene's parts that the protocol reaches).
//
// Nesting is allowed: a popup's run or shutdown, an observer's update, the mission check or a
// hand-back function may switch the front again; every step re-reads the front.
class PopupProtocol : public ThreadCapture {
public:
    // --- The front ---
    IThreadObject* myThread() const { return _myThread; }
    // The front switch. A popup is refused while busy. With nullptr the front is cleared and
    // the head of the queue, if any, comes to the front.
    void setMyThread(IThreadObject* popup);
    void registThread() override {}
    // The hand-back, called by the popup in front from its finalize.
    void threadEnd() override;
    // Shuts the popup in front down and clears the front, unless it may not be cancelled now.
    void threadCancel();
    // Chapter clips, the build smoke, or a result, mission-complete or level-up dialog in
    // front or queued.
    bool isBusy() const;

    // --- The queue ---
    // The day's result: at the head of the queue; it comes out when the front is cleared.
    void placeResult(IThreadObject& result);
    // To the front at once when nothing is in front, otherwise appended.
    void placeMissionComplete(IThreadObject& dialog);
    // To the front at once when nothing is in front and the queue is empty, otherwise appended.
    void placeLevelup(IThreadObject& dialog);
    // Dialogs of the two rules above that found nothing in front but the scene busy wait in a
    // deferred list (not counted as busy); the frame step places them once the scene is free.
    void stepDeferred();
    bool hasDeferred() const { return !deferred_.empty(); }
    const std::vector<IThreadObject*>& threadYoyakuArray() const { return queue_; }
    // Every night start: empties the queue and the hand-back function list.
    void clearQueues();

    // --- The hand-back function list ---
    void addThreadEndFunction(std::function<void()> fn) { threadEndYoyakuFunction.push_back(std::move(fn)); }
    bool hasThreadEndFunctions() const { return !threadEndYoyakuFunction.empty(); }
    // Takes the functions off the list one by one until it is empty or a popup is in front.
    void runThreadEndFunctions();

    // --- Arrivals of missions and requests ---
    // An arrival shuts the popup in front down and clears the front.
    void shutdownFrontForArrival();
    // Marks an arrival under way whose speech bubble is to come to the front.
    void waitForArrival(IThreadObject& bubble);
    bool isArriving() const { return arriveFlg; }
    // Every frame by day: once no arrival clip is visible, asks for the bubble in front, and
    // keeps asking on later frames until it really is in front.
    void arriveWaitLoop();

    // --- The pause ---
    void pauseON();
    void pauseOFF();
    bool isPause() const { return _pauseFlg; }
    // An observer stands at most once; removal takes it out.
    void addPauseObserver(PauseObserver& observer) { pauseObservers.addOnce(observer); }
    void removePauseObserver(PauseObserver& observer) { pauseObservers.removeAll(observer); }
    // A pinch by day pauses the clock unless paused already; its end releases only that pause.
    void notify_zoomOn();
    void notify_zoomOff();
    // The other-apps page: by day and unpaused it takes the pause; then the page opens.
    void call_jisha();
    void close_jisha();
    // The idle save overlay.
    void open_interAd();
    void close_interAd();
    // The day's tutorial pauses with a mark of its own and releases only a marked pause.
    void pauseForTutorial();
    void releaseTutorialPause();

    // --- Notices ---
    // The usual length of a notice, in ticker frames.
    static constexpr int32_t NOTICE_DEFAULT_FRAME = 30;
    void setNotice(const std::string& naiyou, int32_t frame);
    // Starts the loaded notice; without a newly loaded one it fails.
    void call_notice();
    void close_notice();

protected:
    // --- What the protocol asks of the scene ---
    virtual bool isNight() const = 0;
    virtual bool isPlayingChapters() const = 0;
    virtual bool fieldIsSmorking() const = 0;
    virtual bool tutorialVisible() const = 0;
    virtual bool arrivalClipVisible() const = 0;
    virtual bool menuIsRoomBuildMode() const = 0;
    virtual bool menuIsPutStandby() const = 0;
    virtual bool footerInExtraPause() const = 0;
    virtual bool inPlayingVideo() const = 0;
    // The clock to pause; null before it exists.
    virtual TimeKeeper* keeper() = 0;
    virtual NoticeTicker& noticeTicker() = 0;

    // --- The scene's chores on front changes and hand-backs ---
    virtual void stop_glossyMCs() = 0;
    virtual void extraPauseReset() = 0;
    virtual void setManualButtonFrame(std::string_view label) = 0;
    virtual void setSettingButtonFrame(std::string_view label) = 0;
    virtual void startFooterAd() = 0;
    virtual void stopFooterAd() = 0;
    virtual void showStandbyPanel() = 0;
    virtual void toSudden() = 0;
    virtual void close_targetMarker() = 0;
    // The held-mission check; true when a mission was cleared.
    virtual bool checkMission() = 0;

    // --- The entry object's ads ---
    virtual void call_appJisha_start() = 0;
    virtual void ad_chudan_all() = 0;
    virtual void interLoadPlay() = 0;
    virtual void ad_active_all() = 0;
    // Tells the result dialog in front that the save overlay closed.
    virtual void resultClose_interAd(IThreadObject& result) = 0;

private:
    enum class Rule { MissionComplete, Levelup };
    struct Deferred {
        IThreadObject* popup;
        Rule rule;
    };
    void place(IThreadObject& popup, Rule rule);
    // Shuts the popup in front down and clears the front, unless the shutdown handed back.
    void shutdownFront();
    void notifyPause();
    // By day and unpaused: takes the pause and marks it as the holder's.
    bool takePauseByDay(bool& mark);
    // Releases the pause if the mark says the holder took it.
    void releaseMarked(bool& mark);

    std::vector<IThreadObject*> queue_;
    std::deque<std::function<void()>> threadEndYoyakuFunction;
    std::vector<Deferred> deferred_;
    ObserverList<PauseObserver> pauseObservers;
    IThreadObject* arrivalBubble_ = nullptr;
    bool arriveFlg = false;
    bool _pauseFlg = false;
    bool tutorialPauseFlg = false;
    bool zoomFlg = false;
    bool jishaPauseFlg = false;
    bool interPauseFlg = false;
    bool naiyouSetFlg = false;
};

}  // namespace zelko
