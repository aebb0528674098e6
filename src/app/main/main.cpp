/*
 * Builds the application's root object and carries it through start, suspension, return and exit.
 * create() constructs it, puts it on the stage and calls boot(), which opens the save, makes the
 * services and goes to the title. From then on playTime() runs on frames, while _chudan() and
 * _active() answer the application's deactivate and activate events, with chudanFlg telling which
 * state holds. Settings and counters live in the shared object so: storeInt() changes it in memory
 * and flush() writes it out.
 */
#include "app/main/main.h"

#include <cmath>

#include "app/main/screen_fit.h"
#include "app/scenes/aux_clips.h"
#include "app/scenes/opening_tutorial.h"
#include "app/scenes/title_scene.h"
#include "app/sound/sound_host.h"
#include "app/util/my_util.h"
#include "data/state/savedata.h"
#include "data/store/my_file_object.h"
#include "platform/assets/asset_library.h"
#include "platform/base/int32.h"
#include "platform/base/trace.h"
#include "platform/display/shape.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"
#include "platform/sound/sound_system.h"

namespace zelko {

namespace {
Main* instance_ = nullptr;

// An on/off setting is on only when it is stored as the number 1 itself (1.5 or 2^32 + 1, which
// cut to 1, stay off).
int32_t storedSwitch(const MyFileObject& so, const char* key) {
    const rt::Value* v = so.data.get(key);
    return v && v->isNumber() && v->asNumber() == 1 ? 1 : 0;
}
}  // namespace

// The sound classes' view of the entry object.
class Main::SoundLink final : public SoundHost {
public:
    explicit SoundLink(Main& m) : main_(m) {}
    int32_t chudanFlg() const override { return main_.chudanFlg; }
    int32_t storedSoundNg() const override { return storedSwitch(*main_.so, "soundNg"); }
    void storeSoundNg(int32_t value) override {
        main_.storeInt("soundNg", value);
        main_.flush("soundNg");
    }

private:
    Main& main_;
};

std::shared_ptr<Main> Main::create(rt::Runtime& runtime, ServiceFactory& services, MainSettings settings,
                                   Scenes scenes) {
    // boot() calls weak_from_this(), which is empty until a shared_ptr owns the object, so it
    // cannot run from the constructor.
    auto main = std::make_shared<Main>(Token{}, runtime, services, std::move(settings), std::move(scenes));
    runtime.stage().addChild(main);
    main->boot();
    return main;
}

Main::Main(Token, rt::Runtime& runtime, ServiceFactory& services, MainSettings settings, Scenes scenes)
    : domain(std::move(settings.domain)),
      push_domain(std::move(settings.push_domain)),
      web_domain(std::move(settings.web_domain)),
      gameSceneFactory(std::move(scenes.game)),
      tutorialFactory(std::move(scenes.tutorial)),
      runtime_(runtime),
      services_(services) {
    // The first Main stays the one getInstance() returns; a later one neither replaces it nor
    // clears it when destroyed.
    if (!instance_) instance_ = this;
    name = "main";
    setClassName("Main");
    loading = rt::AssetLibrary::instance().createClip("Loading");
    loading->name = "loading";
    loading->visible = false;
    loading->x = 3000;
    listeners_.push_back(attachAuxClips(*loading));
    addChild(loading);
}

Main::~Main() {
    // The notice is made in boot() just before the handler and poller are set, so its presence
    // tells that both need undoing. The handler captures this and must not outlive the object.
    if (browserNotice_) {
        rt::setOpenFailureHandler(std::move(previousOpenFailure_));
        runtime_.removePoller(openersPoller_);
    }
    if (titleScene) titleScene->_remove();
    if (gameScene) gameScene->_remove();
    if (instance_ == this) instance_ = nullptr;
}

Main* Main::getInstance() { return instance_; }

void Main::boot() {
    // Must come first: the stored switches, setPushNg() and SAVEDATA below all work on so.
    so = &MyFileObject::getLocal(appName);
    // The rate at start becomes the one to return to, as _chudan() later sets the running rate to
    // 0.
    fps = DEFAULT_FPS = rt::toInt32(runtime_.frameRate());
    rt::Device& device = runtime_.device();
    device.quality = "low";
    if (isIOS()) device.keepAwake = true;
    runtime_.input().setMode(rt::InputMode::Gesture);  // the game scene's camera takes touch points
    listeners_.push_back(runtime_.app().listen(rt::kActivate, [this](rt::Event&) { _active(); }));
    listeners_.push_back(runtime_.app().listen(rt::kDeactivate, [this](rt::Event&) { _chudan(); }));
    listeners_.push_back(runtime_.app().listen(rt::kExiting, [this](rt::Event&) { exitApp(); }));
    fitScreen();

    rt::Stage& stage = runtime_.stage();
    ad_zengamen = services_.createZengamen(*this, stage, domain, appID, vNo);
    std::string query = "?app_id=" + std::to_string(appID) + "&v_no=" + vNo;
    ad_fotter = services_.createAd(*this, stage, domain.url("/ad/zelko/zelko_fotter.php" + query), 10);
    ad_fotter->_setDisplayFotter();
    std::string rect = domain.url("/ad/zelko/zelko_600_500.php" + query);
    ad_600_500 = services_.createAd(*this, stage, rect + "&width=600", 60);
    ad_450_375 = services_.createAd(*this, stage, rect + "&width=450", 60);
    ad_300_250 = services_.createAd(*this, stage, rect + "&width=300", 60);

    // MainSound gets a reference to the link, so the link is made first.
    soundLink_ = std::make_unique<SoundLink>(*this);
    sound = std::make_unique<MainSound>(*soundLink_);
    // Writes the value back as 0 or 1 and flushes, so an odd stored value is put right at each
    // start.
    setPushNg(storedSwitch(*so, "pushNg"));
    adNG = services_.createAdNG(domain, *this);
    videoRewards = &services_.videoRewards();
    videoRewards->create(*this);
    interAdMC = services_.createInterAdMC(*this);
    interAdMC->view().visible = false;
    addChild(interAdMC->view().ptr());
    for (const char* guide : {"_fukkiDesign._navi", "_saveDesign._navi"})
        if (auto* navi = interAdMC->view().findAs<rt::Clip>(guide)) navi->stop();
    sound->soundSet();
    _save = std::make_unique<SAVEDATA>(*so);
    if (isIOS()) runtime_.device().audioPlaybackMode = "ambient";
    auto& art = rt::AssetLibrary::instance();
    ad_appJisha = services_.createAppjisha(*this, stage, domain, appID, vNo, 1, art.bitmap("wallHaikei"),
                                           art.bitmap("wallClose"), art.bitmap("wallHeaderJisha"));
    addChild(ad_appJisha->view().ptr());
    myTW = services_.createMyTweet(domain, appName, appName);
    myMovie = services_.createMyMovie();
    browserNotice_ = std::make_unique<BrowserNotice>(stage, runtime_.timers());
    previousOpenFailure_ = rt::setOpenFailureHandler([this](const std::string&) { browserNotice_->show(); });
    openersPoller_ = runtime_.addPoller([] { rt::pollOpeners(); }, [] { return rt::openersRunning(); });

    runtime_.frames().listen(rt::kEnterFrame, weak_from_this(), [this](rt::Event&) { playTime(); });
    listeners_.push_back(listen(rt::kPress, [this](rt::Event& e) { onPress(static_cast<rt::TouchEvent&>(e)); }));

    // The first checkInterConditions() counts its span from here.
    kidouTime = static_cast<double>(runtime_.clock().unixMs());
    const rt::Value* stored = so->data.get("interTimeNum");
    // A stored NaN would spoil every later sum and make its comparison with the threshold false,
    // so it starts again from 0 like a missing value.
    if (stored && stored->isNumber() && !std::isnan(stored->asNumber())) {
        interTimeNum = stored->asNumber();
    } else {
        storeInt("interTimeNum", 0);
        interTimeNum = 0;
        flush("interTimeNum");
    }
    toTitle();
}

void Main::fitScreen() {
    // The qualifier is needed because the member of the same name hides the free function.
    VisibleSize v = zelko::fitScreen(runtime_.device());
    displayWidth = v.width;
    displaynHeight = v.height;
}

bool Main::isIOS() const { return runtime_.device().manufacturer.find("iOS") != std::string::npos; }

// Gives 0 for a missing key, for a value that is not a number, and before boot() has set so.
int32_t Main::storedInt(const char* key) const {
    const rt::Value* v = so ? so->data.get(key) : nullptr;
    return v && v->isNumber() ? rt::toInt32(v->asNumber()) : 0;
}

// Takes a double so that millisecond totals such as interTimeNum, which can outgrow 32 bits, are
// kept whole. Nothing reaches storage until flush().
void Main::storeInt(const char* key, double value) { so->data.set(key, rt::Value(value)); }

void Main::flush(const char* after) {
    rt::trace(std::string("Main: flush after ") + after);
    so->flush();
}

void Main::setPushNg(int32_t v) {
    pushNg_ = std::clamp(v, 0, 1);
    storeInt("pushNg", pushNg_);
    flush("pushNg");
}

// Compares a later event with the last press. The limits are inclusive: a move of 18 by 24 is a
// distance of exactly 30 and still a tap, as is a release after 500 ms.
bool Main::isTap(const rt::TouchEvent& e) const {
    double dx = _downX - e.stageX, dy = _downY - e.stageY;
    if (std::sqrt(dx * dx + dy * dy) > 30) return false;
    return runtime_.clock().monotonicMs() - downTimer <= 500;
}

void Main::onPress(const rt::TouchEvent& e) {
    _downX = e.stageX;
    _downY = e.stageY;
    downTimer = runtime_.clock().monotonicMs();
}

// Play time is counted in frames, not read from a clock: with DEFAULT_FPS 24, the 25th call adds
// one to timerCnt and starts the count over.
void Main::playTime() {
    if (++frmCnt > DEFAULT_FPS) {
        ++timerCnt;
        frmCnt = 0;
    }
    if (dummyLoopFlg) stepGauge();
}

// Clearing timerCnt lets both suspension and exit call this without counting a span twice. The
// caller has to flush.
void Main::addPlayTime() {
    storeInt("play_jikan", static_cast<double>(storedInt("play_jikan")) + timerCnt);
    timerCnt = 0;
}

void Main::_review() {
    MyUtil::webOpen(domain.url("/api_v1/review.php?app_id=" + std::to_string(appID)));
    // reviewFlg stays at 1, so the bonus is set up only once; _active() finds reviewBonusFlg,
    // clears it and gives the reward.
    if (storedInt("reviewFlg") < 1) {
        storeInt("reviewFlg", 1);
        storeInt("reviewBonusFlg", 1);
        flush("reviewFlg");
    }
}

// Screens lower than 1160 get no bars. The bars cover y -249 to -99 and 1059 to 1209. They are
// made once, and adding them again on later calls brings them to the front.
void Main::blackObiDisplay() {
    if (displaynHeight < 1160) return;
    if (!blackTopMC) {
        auto bar = [this](double y) {
            auto s = std::make_shared<rt::Shape>();
            s->graphics.beginFill(0x000000);
            s->graphics.drawRect(0, 0, 640, 150);
            s->graphics.endFill();
            s->y = y;
            addChild(s);
            return s;
        };
        blackTopMC = bar(-249);
        blackTopMC->name = "blackTop";
        blackBottomMC = bar(1059);
        blackBottomMC->name = "blackBottom";
    }
    addChild(blackTopMC);
    addChild(blackBottomMC);
}

// Gives null when no tutorial factory was supplied, so callers must check.
std::unique_ptr<OpeningTutorial> Main::createOpeningTutorial() {
    return tutorialFactory ? tutorialFactory(*this) : nullptr;
}

// Suspends the application once; chudanFlg turns a repeated event away. The time of leaving and
// the play time are stored first and written by the one flush at the end, since the system may end
// a suspended application without another event.
void Main::_chudan() {
    // Leaving again while a video plays drops the activation remembered for its end.
    pendingActivate_.reset();
    if (chudanFlg == 1) return;
    chudanFlg = 1;
    if (isIOS()) runtime_.device().keepAwake = false;
    ad_chudan_all();
    sound->suspend();
    storeInt("lastAppData", static_cast<double>(runtime_.clock().unixMs() / 1000));
    if (gameScene) gameScene->onDeactive();
    colorTransform = rt::ColorTransform{};
    addPlayTime();
    // Also stops, on every frame, sounds that start after suspend().
    if (!suspendedSilence_.active())
        suspendedSilence_ = runtime_.frames().listen(rt::kEnterFrame, [](rt::Event&) {
            if (rt::SoundSystem::exists()) rt::SoundSystem::current().stopAll();
        });
    fps = rt::toInt32(runtime_.frameRate());
    runtime_.setFrameRate(0);
    flush("suspension");
}

// Undoes _chudan(). The review reward comes before the chudanFlg check, so it is given even if no
// suspension was recorded, and its flag is cleared first so that it is not given twice.
void Main::_active() {
    if (storedInt("reviewBonusFlg") == 1) {
        storeInt("reviewBonusFlg", 0);
        reviewReward();
    }
    if (chudanFlg == 0) return;
    // While auto_active_ng is 1 the return is put off and a 250 ms timer asks again. Further
    // activations share that timer, and chudanFlg stays 1 meanwhile.
    if (videoRewards->auto_active_ng == 1) {
        if (!pendingActivate_) {
            pendingActivate_ = std::make_unique<rt::Timer>(runtime_.timers(), 250);
            pendingActivate_->onTimer = [this] {
                if (videoRewards->auto_active_ng != 1) _active();
            };
            pendingActivate_->start();
        }
        return;
    }
    pendingActivate_.reset();
    chudanFlg = 0;
    suspendedSilence_.remove();
    if (isIOS()) runtime_.device().keepAwake = true;
    if (isIOS()) runtime_.device().audioPlaybackMode = "ambient";
    fps = DEFAULT_FPS;
    runtime_.setFrameRate(DEFAULT_FPS);
    sound->resume();
    int64_t nowSec = runtime_.clock().unixMs() / 1000;
    const rt::Value* last = so->data.get("lastAppData");
    // A missing or non-finite time becomes 0, which means unknown and skips the absence check;
    // casting an infinity to an integer would be undefined. If the clock was set back, the
    // difference is negative and the game goes on.
    int64_t lastSec = last && last->isNumber() && std::isfinite(last->asNumber()) ? static_cast<int64_t>(last->asNumber()) : 0;
    if (lastSec != 0 && nowSec - lastSec >= kLongAbsenceSec) {
        returnToTitle(nowSec);
        return;
    }
    // The banners paused by _chudan() resume only if the scene is idle, nothing is loading and no
    // full-screen advertisement is open; each early return leaves them paused.
    if (!gameScene) return;
    gameScene->onActivate();
    if (loading->visible) return;
    if (gameScene->isBusy() || gameScene->dailyTweenning()) return;
    if (ad_zengamen->adZengamen().StartFlg() == 1 || ad_appJisha->adZengamen().StartFlg() == 1) return;
    ad_active_all();
}

// Drops what was open before going to the title after a long absence: background music, effects,
// full-screen advertisements and the save overlay.
void Main::returnToTitle(int64_t nowSec) {
    infoDialogFlg = 0;
    videoRewards->last_inter_sec = nowSec;
    videoRewards->inter_disp_cnt_now = 0;
    sound->soundMaster.stopBGM();
    sound->soundMaster.stopSEAll();
    closeFullScreenOverlays();
    if (interAdMC->isOpen()) {
        interAdMC->closeSilently();
        // Otherwise playTime() would go on stepping the gauge of a closed overlay.
        dummyLoopFlg = false;
    }
    toTitle();
}

void Main::closeFullScreenOverlays() {
    if (ad_zengamen->adZengamen().StartFlg() == 1) {
        ad_zengamen->adZengamen()._stop();
        // Besides being stopped, the view is moved off the stage to the left.
        ad_zengamen->view().x = -3000;
    }
    if (ad_appJisha && ad_appJisha->adZengamen().StartFlg() == 1) {
        ad_appJisha->adZengamen()._stop();
        ad_appJisha->view().x = -3000;
    }
}

// The play time is added before the flush, so the part not yet stored is written too.
void Main::exitApp() {
    addPlayTime();
    flush("exit");
    runtime_.exit(0);
}

}  // namespace zelko
