/*
 * Carries one arrival, a mission or a request, from loading to the tap that closes it. After
 * _init, setBuildData or setEasyData loads the arrival and run brings the bubble to the front.
 * From then on inFront_, answerFlg and _isEasyMission decide what a tap does. The scene answers a
 * request through setAgreeText or setDenyText, which swap the text and make the next tap close the
 * bubble.
 */
#include "ui/dialogs/request/talky_bubble.h"

#include <exception>
#include <utility>

#include "app/main/main.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/base/trace.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "scene/game/game_scene.h"
#include "scene/popup/thread_capture.h"
#include "services/online/my_tweet.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/request/request_host.h"
#include "ui/dialogs/request/scene_request_host.h"
#include "ui/dialogs/request/speaker.h"
#include "ui/dialogs/info/share_text.h"

namespace zelko {

TalkyBubble::TalkyBubble() : art_(rt::AssetLibrary::instance().createClip(kLinkage)) {
    name = "talkyMC";
    art_->name = "art";
    // Taps on the face or the text go through to the bubble under them.
    art_->mouseEnabled = false;
    addChild(art_);
    container_ = &artChild<rt::Container>(*art_, "_container");
    talk_ = &artChild<rt::TextField>(*art_, "talk_txt");
    visible = false;
    // Walks container_, so it has to come after the lookup above.
    playFaces(false);
}

TalkyBubble::~TalkyBubble() = default;

void TalkyBubble::_init(GameScene& scene) {
    sceneHost_ = std::make_unique<SceneRequestHost>(scene);
    _init(scene.main, *sceneHost_);
}

void TalkyBubble::_init(Main& main, RequestHost& scene) {
    main_ = &main;
    scene_ = &scene;
    listeners_.push_back(artChild(*art_, "touchArea").listen(rt::kClick, [this](rt::Event&) { onClick(); }));
    listeners_.push_back(artChild(*art_, "tw_btn").listen(rt::kClick, [this](rt::Event& e) { onTweet(e); }));
    scene.popupHolder().addObserver(*this);
    myCapture(&scene.popupHolder());
}

// Only one of buildData and simpleData is set at a time. Dropping the request here makes
// setAgreeText and setDenyText do nothing for a mission, and lets playVoice pick the right
// speaker.
void TalkyBubble::setBuildData(std::shared_ptr<MissionData> mission) {
    if (!mission) throw rt::GameError("TalkyMC: no mission");
    simpleData.reset();
    buildData = std::move(mission);
    _isEasyMission = false;
    load(*buildData, buildData->getNaiyou());
}

void TalkyBubble::setEasyData(std::shared_ptr<SimpleMission> request) {
    if (!request) throw rt::GameError("TalkyMC: no request");
    buildData.reset();
    simpleData = std::move(request);
    _isEasyMission = true;
    load(*simpleData, simpleData->getNaiyou());
}

// Replaces the former arrival's face and text. An unknown speaker leaves myMC null and the holder
// without a face. Clearing answerFlg keeps an earlier request's answer from making the first tap
// close this one.
void TalkyBubble::load(const MissionSpeaker& speaker, const std::string& text) {
    naiyou_ = text;
    talk_->setText(naiyou_);
    if (myMC) myMC->removeFromParent();
    myMC = speakerFace(speaker);
    if (myMC) {
        // Held still until run starts the faces.
        myMC->stop();
        container_->addChild(myMC);
    }
    charName_ = speakerName(speaker);
    answerFlg = false;
}

void TalkyBubble::setAgreeText() {
    if (simpleData) answer(simpleData->getYesTalk());
}

void TalkyBubble::setDenyText() {
    if (simpleData) answer(simpleData->getNoTalk());
}

// The reply also replaces naiyou_, so a share from now on quotes the reply and not the request.
void TalkyBubble::answer(const std::string& reply) {
    requireInit("answered");
    answerFlg = true;
    naiyou_ = reply;
    talk_->setText(naiyou_);
    playVoice();
}

void TalkyBubble::run() {
    requireInit("run");
    if (!buildData && !simpleData) throw rt::GameError("TalkyMC: run without an arrival");
    inFront_ = true;
    visible = true;
    playFaces(true);
    playVoice();
}

// An answered request just closes. An unanswered one opens the dialog and stays in front, so
// another tap asks for the dialog again. A mission is handed to the scene first and then closes.
void TalkyBubble::onClick() {
    if (!inFront_) return;
    main_->sound->clickSE();
    if (answerFlg) {
        finalize();
    } else if (_isEasyMission) {
        scene_->call_easyDialog(simpleData);
    } else {
        scene_->added_buildMission(buildData);
        finalize();
    }
}

void TalkyBubble::finalize() {
    requireInit("finalize");
    // Read before close clears it. A repeated call therefore ends at the next check and does not
    // hand back a second time.
    const bool wasInFront = inFront_;
    close();
    if (!wasInFront) return;
    scene_->close_talkyMC();
    if (_myCapture) _myCapture->threadEnd();
}

void TalkyBubble::shutdown() { close(); }

void TalkyBubble::close() {
    inFront_ = false;
    visible = false;
    playFaces(false);
}

// Reaches only the direct children of the holder and skips those that are not clips.
void TalkyBubble::playFaces(bool play) {
    for (int i = 0; i < container_->numChildren(); ++i) {
        if (auto* clip = dynamic_cast<rt::Clip*>(container_->getChildAt(i))) {
            if (play) clip->play();
            else clip->stop();
        }
    }
}

void TalkyBubble::playVoice() {
    if (buildData) playSpeakerVoice(*main_->sound, *buildData);
    else if (simpleData) playSpeakerVoice(*main_->sound, *simpleData);
}

std::string TalkyBubble::tweetText() const {
    requireInit("shared");
    return shareText(charName_ + "「" + naiyou_ + "」", *main_);
}

// Clicks that are not touches, or that isTap rejects, are ignored. A failed share is only traced,
// so the bubble stays usable.
void TalkyBubble::onTweet(rt::Event& e) {
    auto* touch = dynamic_cast<rt::TouchEvent*>(&e);
    if (!touch || !main_->isTap(*touch)) return;
    main_->sound->clickSE();
    try {
        if (main_->myTW) main_->myTW->_tw(tweetText());
    } catch (const std::exception& err) {
        rt::trace(std::string("TalkyMC: share failed: ") + err.what());
    }
    main_->sound->clickSE();
}

void TalkyBubble::requireInit(const char* what) const {
    if (!main_ || !scene_) throw rt::GameError(std::string("TalkyMC: ") + what + " before _init");
}

// The observer is removed while scene_ still leads to the holder; the adapter goes last because
// scene_ may point to it.
void TalkyBubble::_remove() {
    listeners_.clear();
    if (scene_) scene_->popupHolder().deleteObserver(*this);
    myCapture(nullptr);
    scene_ = nullptr;
    main_ = nullptr;
    sceneHost_.reset();
}

}  // namespace zelko
