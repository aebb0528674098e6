#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main/browser_notice.h"
#include "app/main/main_settings.h"
#include "app/scenes/loading_gate.h"
#include "app/scenes/scene.h"
#include "app/scenes/title_host.h"
#include "app/sound/main_sound.h"
#include "platform/browser/browser.h"
#include "platform/display/clip.h"
#include "platform/events/event_dispatcher.h"
#include "platform/time/timers.h"
#include "services/service_factory.h"

namespace rt {
class Runtime;
class TouchEvent;
}  // namespace rt

namespace zelko {

class MyFileObject;
class SAVEDATA;
class TitleScene;

// The entry object: the display root for the whole run. It opens the save store, fits the
// screen, creates the long-lived services, counts play time, records the last press for
// isTap, suspends and resumes with the application (back to the title after 900 seconds away)
// and switches scenes behind the loading gate.
class Main final : public rt::Clip, public TitleHost {
    struct Token {};

public:
    using GameSceneFactory = std::function<std::unique_ptr<GameSceneBase>(Main&)>;
    using TutorialFactory = std::function<std::unique_ptr<OpeningTutorial>(Main&)>;
    // The scenes the entry object makes for the game: the game screen of `toGame`, and the
    // title's tutorial overlay (none without a factory).
    struct Scenes {
        GameSceneFactory game;
        TutorialFactory tutorial;
    };

    // Creates the entry object on the runtime's stage and starts it (it ends on the title's
    // loading gate). The services must outlive it.
    static std::shared_ptr<Main> create(rt::Runtime& runtime, ServiceFactory& services, MainSettings settings = {},
                                        Scenes scenes = {});
    Main(Token, rt::Runtime& runtime, ServiceFactory& services, MainSettings settings, Scenes scenes);
    ~Main() override;

    // The first entry object constructed and still alive (none before).
    static Main* getInstance();

    static constexpr int32_t SOUND_NO_DAY = MainSound::SOUND_NO_DAY;
    static constexpr int32_t SOUND_NO_NIGHT = MainSound::SOUND_NO_NIGHT;
    static constexpr int32_t SOUND_NO_RESULT = MainSound::SOUND_NO_RESULT;
    static constexpr int32_t SOUND_NO_PLAN = MainSound::SOUND_NO_PLAN;
    static constexpr int32_t SOUND_NO_BOUDOU = MainSound::SOUND_NO_BOUDOU;
    static constexpr int32_t SOUND_NO_TITLE = MainSound::SOUND_NO_TITLE;
    static constexpr int32_t SOUND_NO_LEVELUP = MainSound::SOUND_NO_LEVELUP;
    static constexpr double INFINITY_NUM = 999999999999;
    // Seconds away from which an activation goes back to the title.
    static constexpr int64_t kLongAbsenceSec = 900;

    // Configuration.
    const ServerAddress domain;
    const int32_t appID = 86;
    const std::string vNo = "1.3.0";
    const std::string appName = "zelko";
    const std::string GAME_TITLE = "獄舎ゼルコ";
    const std::string push_app_id = "vx-zelko";
    const ServerAddress push_domain;
    const std::string push_client_id = "1";
    const ServerAddress web_domain;
    const int32_t stageWidth = 640;
    const int32_t stageHeight = 960;
    int32_t DEFAULT_FPS = 24;

    // State.
    MyFileObject* so = nullptr;
    std::unique_ptr<SAVEDATA> _save;
    int32_t chudanFlg = 0;
    int32_t displayWidth = 640;
    int32_t displaynHeight = 960;
    // Half the display's height beyond the stage's: how far parts at its top or bottom edge move.
    double tallShift() const { return (displaynHeight - stageHeight) / 2.0; }
    int32_t fps = 24;
    int32_t infoDialogFlg = 0;
    // The music and effects: soundNg, mainSoundFlg, setMainSound, clickSE, ...
    std::unique_ptr<MainSound> sound;
    std::shared_ptr<rt::Clip> loading;
    std::unique_ptr<TitleScene> titleScene;
    std::unique_ptr<GameSceneBase> gameScene;
    double _downX = 0, _downY = 0;
    int64_t downTimer = 0;
    int32_t frmCnt = 0;
    int32_t timerCnt = 0;
    std::unique_ptr<MyTweet> myTW;
    std::unique_ptr<Zengamen> ad_zengamen;
    std::unique_ptr<Ad> ad_fotter, ad_600_500, ad_450_375, ad_300_250;
    std::unique_ptr<AD_NG> adNG;
    VideoRewardsPlus* videoRewards = nullptr;
    std::unique_ptr<InterAdMC> interAdMC;
    std::unique_ptr<Appjisha> ad_appJisha;
    std::unique_ptr<MyMovie> myMovie;
    std::shared_ptr<rt::DisplayObject> blackTopMC, blackBottomMC;

    // Interstitial pacing. Running time in ms (store key `interTimeNum`), brought up to date
    // from `kidouTime` (Unix ms) whenever the video-ad manager could show an interstitial.
    double interTimeNum = 0;
    double kidouTime = 0;
    static constexpr double MINASI_HAMARI = 900000;
    static constexpr int32_t kInterMinLevel = 4;
    // The video-ad manager's timing test: more than 120 s since the last one, and a count.
    const int32_t inter_dips_sec = 120;
    const int32_t inter_disp_cnt_max = 0;
    const std::string inter_joken_or_and = "and";
    // The transition clip, from `interLoadPlay` until the clip removes itself.
    std::shared_ptr<InterLoadMC> interLoadMC;
    // The interstitial transition runs: the loading gate waits.
    bool _isInterAdPlaying = false;
    // The transition's state (0 to 4) and frame count.
    int32_t cmStat = 0;
    int32_t cmCnt = 0;
    // The review latch: 1 once the footer slot showed a good page.
    int32_t checkOKFlg = 0;
    // The save overlay's design and gauge.
    int32_t inter_frameNo = 0;
    int32_t dummy_percent = 0;
    bool dummyLoopFlg = false;

    // The loading gate.
    LoadingGate gate;
    int32_t INIT_STEP = 0;
    Scene* _initTgScene = nullptr;

    // Makes the game scene of toGame, which fails without one.
    GameSceneFactory gameSceneFactory;
    // Makes the title's tutorial overlay; none without one.
    TutorialFactory tutorialFactory;

    // Lifecycle.
    void _chudan();
    void _active();
    // A release within 30 points and 500 ms of the last press.
    bool isTap(const rt::TouchEvent& e) const;
    void _review();
    void reviewReward() {}
    void blackObiDisplay();
    int32_t pushNg() const { return pushNg_; }
    // Clamped to 0..1, stored and flushed.
    void setPushNg(int32_t v);

    // Scene switching.
    void toTitle(bool unused = false);
    void toGame(int32_t unused = 0) override;
    void sceneDel();
    void toLoading();
    bool _initStart();
    bool _sceneStart();
    void localPushInit();
    // Whether the loading gate is registered.
    bool gateRunning() const { return gateSub_.active(); }

    // --- Advertising ---
    // The four slots suspend (hidden, or dropped while a video plays) and resume together.
    void ad_chudan_all();
    void ad_active_all();
    // An interstitial is ready and due, and the running time is 15 minutes or the prison level
    // 4; written to the store unflushed whenever one is ready and due.
    bool checkInterConditions();
    // Plays the transition clip when the conditions hold; false, doing nothing, otherwise.
    bool interLoadPlay();
    // The save overlay in design `kind` (3 after the day's result): with the review latch
    // closed, only the game scene's `close_interAd`. Otherwise the day pauses, the gauge
    // starts at 0 % and a first opening silences the sound.
    void houchiPopStart(int32_t kind = 1);
    // The save overlay's close: the sound comes back silent, then the game scene's
    // `close_interAd`.
    void houchiClose();
    // The review latch: open from the footer slot's first good page for the rest of the run.
    bool sinsaCheck();
    // The game's other-apps button: every slot suspends, then the overlay opens.
    void call_appJisha_start();

    // TitleHost.
    MainSound& sounds() override { return *sound; }
    std::string privacyPageUrl() const override { return web_domain.url("/app_p/privacy.html"); }
    std::unique_ptr<OpeningTutorial> createOpeningTutorial() override;

    // Shown when no browser could show a page that the game opened.
    BrowserNotice& browserNotice() { return *browserNotice_; }

    // Store keys: a missing or non-numeric key reads as 0.
    int32_t storedInt(const char* key) const;
    void storeInt(const char* key, double value);

private:
    void boot();
    void fitScreen();
    bool isIOS() const;
    void flush(const char* after);
    void playTime();
    void onPress(const rt::TouchEvent& e);
    void addPlayTime();
    void exitApp();
    void closeFullScreenOverlays();
    void returnToTitle(int64_t nowSec);
    void showScene(Scene& scene);
    void fpsCheckVer2();
    void curtainDown();
    void cm_loop();
    void setUpSaveOverlay();
    void stepGauge();

    rt::Runtime& runtime_;
    ServiceFactory& services_;
    int32_t pushNg_ = 0;
    std::unique_ptr<QmPushIOS> push_;
    class SoundLink;
    std::unique_ptr<SoundLink> soundLink_;
    std::vector<rt::Subscription> listeners_;
    rt::Subscription gateSub_;
    rt::Subscription suspendedSilence_;
    rt::Subscription cmLoop_;
    // An activation that came while a video played, run once the video has ended.
    std::unique_ptr<rt::Timer> pendingActivate_;
    std::unique_ptr<BrowserNotice> browserNotice_;
    rt::OpenFailureHandler previousOpenFailure_;
    uint64_t openersPoller_ = 0;
};

}  // namespace zelko
