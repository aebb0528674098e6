/*
 * Runs the advertising side of Main: pausing and resuming the banners, the interstitial shown over
 * a transition clip, and the save overlay with its gauge. interLoadPlay() attaches cm_loop() as a
 * frame listener, which walks cmStat from 0 to 3 and then detaches itself. houchiPopStart() opens
 * the overlay and sets dummyLoopFlg, on which playTime() calls stepGauge() each frame until the
 * gauge is full; houchiClose() puts sound and frame rate back.
 */
#include "app/main/main.h"

#include "app/ui/art_child.h"
#include "data/state/savedata.h"
#include "platform/display/text_field.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {

// The transition clip's frames that the loop watches.
constexpr int kInterLeadInEnd = 10;
constexpr int kInterHoldFrame = 11;
// Frames counted at the held frame before and after asking for an interstitial (24 / 1.2).
constexpr int32_t kInterHoldFrames = 20;
constexpr int32_t kGaugeFull = 100;
constexpr double kGaugeWidth = 553;
constexpr int32_t kDesignFukki = 2;
constexpr int32_t kDesignSave = 3;

// Scales a drawing to a width, from its unscaled size.
void setWidth(rt::DisplayObject& d, double width) {
    // The bounds are taken in the drawing's own space, where its scaleX does not count, so
    // repeated calls do not build on each other. An empty drawing gets scale 0 instead of a
    // division by zero.
    const double unscaled = d.getBounds(&d).width;
    d.scaleX = unscaled > 0 ? width / unscaled : 0;
}

}  // namespace

void Main::ad_chudan_all() {
    for (Ad* a : {ad_fotter.get(), ad_600_500.get(), ad_450_375.get(), ad_300_250.get()}) a->_chudan();
}

void Main::ad_active_all() {
    for (Ad* a : {ad_fotter.get(), ad_600_500.get(), ad_450_375.get(), ad_300_250.get()}) a->_onActive();
}

// The time since the last count is added only once both video checks pass; kidouTime stays put on
// an early return, so that span is counted later and none is counted twice. The new total is
// stored but not flushed here. Either enough time or a high enough level then allows the
// interstitial.
bool Main::checkInterConditions() {
    if (!videoRewards->isAdAvailable_Inter()) return false;
    if (!videoRewards->isAdTiming_Inter()) return false;
    const double now = static_cast<double>(runtime_.clock().unixMs());
    interTimeNum += now - kidouTime;
    kidouTime = now;
    storeInt("interTimeNum", interTimeNum);
    if (interTimeNum >= MINASI_HAMARI) return true;
    return _save->myLv() >= kInterMinLevel;
}

bool Main::interLoadPlay() {
    if (!checkInterConditions()) return false;
    if (!interLoadMC) {
        interLoadMC = services_.createInterLoadMC(*this);
        addChild(interLoadMC->view().ptr());
    }
    interLoadMC->view().gotoAndPlay(2);
    // Adds the black bars again so that they lie above a transition clip that was just added.
    if (blackTopMC) blackObiDisplay();
    cmStat = cmCnt = 0;
    // A loop still running is kept and starts over from state 0; a second listener would count
    // every frame twice.
    if (!cmLoop_.active()) cmLoop_ = runtime_.frames().listen(rt::kEnterFrame, [this](rt::Event&) { cm_loop(); });
    _isInterAdPlaying = true;
    return true;
}

// States: 0 waits for the end of the lead-in, 1 counts the held frames, 2 asks for the
// interstitial, 3 counts again before the clip plays on. While the application is suspended
// nothing advances.
void Main::cm_loop() {
    if (chudanFlg == 1) return;
    rt::Clip* clip = interLoadMC ? &interLoadMC->view() : nullptr;
    if (cmStat == 0 && clip) {
        if (clip->currentFrame() < kInterLeadInEnd) return;
        if (clip->currentFrame() == kInterLeadInEnd) {
            clip->gotoAndStop(kInterHoldFrame);
            cmStat = 1;
            cmCnt = 0;
        }
    }
    // Returning before the counters means that the 20 frames of state 3 run only while no video
    // plays.
    if (videoRewards->isVideoPlaying()) {
        if (clip) clip->gotoAndStop(kInterHoldFrame);
        return;
    }
    if (cmStat == 1) {
        // The frame that enters state 1 already counts as 1, and the 20th falls through to state 2
        // in the same call.
        if (++cmCnt < kInterHoldFrames) return;
        cmStat = 2;
    }
    if (cmStat == 2) {
        cmStat = 3;
        cmCnt = 0;
        videoRewards->sceneChangeInterDisp();
        if (clip) clip->gotoAndStop(kInterHoldFrame);
        return;
    }
    if (cmStat == 3 && ++cmCnt < kInterHoldFrames) return;
    cmStat = cmCnt = 0;
    if (clip) clip->gotoAndPlay(kInterHoldFrame);
    _isInterAdPlaying = false;
    cmLoop_.remove();
}

void Main::houchiPopStart(int32_t kind) {
    if (!sinsaCheck()) {
        if (gameScene) gameScene->close_interAd();
        return;
    }
    if (gameScene) gameScene->open_interAd();
    setUpSaveOverlay();
    inter_frameNo = kind;
    dummy_percent = 0;
    dummyLoopFlg = true;
    // Sound and frame rate change only if the overlay reports that it started; houchiClose() sets
    // the volume back to 1.
    if (interAdMC->_start()) {
        sound->volumeHandler(0);
        sound->setMainSound(99);
        runtime_.setFrameRate(DEFAULT_FPS);
    }
}

// The save design is shown whatever the kind, and the close button stays hidden until stepGauge()
// reaches 100.
void Main::setUpSaveOverlay() {
    rt::Clip& overlay = interAdMC->view();
    artChild(overlay, "_design").visible = false;
    artChild(overlay, "_fukkiDesign").visible = false;
    artChild(overlay, "_saveDesign").visible = true;
    artChild<rt::Clip>(overlay, "_fukkiDesign._navi").stop();
    artChild<rt::Clip>(overlay, "_saveDesign._navi").gotoAndStop("sleepFrame");
    artChild<rt::Clip>(overlay, "_saveDesign._serifu").gotoAndStop(1);
    artChild(overlay, "_gauge").visible = true;
    artChild<rt::TextField>(overlay, "_gauge.koumoku_txt").setText("セーブ中...");
    artChild<rt::TextField>(overlay, "_gauge.percent_txt").setText("0%");
    setWidth(artChild(overlay, "_gauge._masker"), 0);
    artChild(overlay, "close_btn").visible = false;
}

// The gauge counts frames, not work done: one percent a frame. At 40 the mask is 553 * 40 / 100 =
// 221.2 wide.
void Main::stepGauge() {
    rt::Clip& overlay = interAdMC->view();
    if (++dummy_percent >= kGaugeFull) {
        sound->skipSE();
        dummyLoopFlg = false;
        artChild(overlay, "close_btn").visible = true;
        const char* design = inter_frameNo == kDesignFukki  ? "_fukkiDesign"
                             : inter_frameNo == kDesignSave ? "_saveDesign"
                                                            : nullptr;
        if (design) {
            artChild<rt::Clip>(overlay, std::string(design) + "._navi").play();
            artChild<rt::Clip>(overlay, std::string(design) + "._serifu").gotoAndStop(2);
        }
        artChild(overlay, "_gauge").visible = false;
    }
    setWidth(artChild(overlay, "_gauge._masker"), kGaugeWidth * dummy_percent / kGaugeFull);
    artChild<rt::TextField>(overlay, "_gauge.percent_txt").setText(std::to_string(dummy_percent) + "%");
}

void Main::houchiClose() {
    sound->volumeHandler(1);
    sound->clickSE();
    sound->setMainSound(99);
    fps = DEFAULT_FPS;
    runtime_.setFrameRate(DEFAULT_FPS);
    if (gameScene) gameScene->close_interAd();
}

// Once the footer banner has reported completion, checkOKFlg keeps the answer and the banner is
// not asked again.
bool Main::sinsaCheck() {
    if (checkOKFlg == 1) return true;
    if (!ad_fotter->is_conmplete()) return false;
    checkOKFlg = 1;
    return true;
}

void Main::call_appJisha_start() {
    ad_chudan_all();
    ad_appJisha->_start();
}

}  // namespace zelko
