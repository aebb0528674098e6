/*
 * Announces a cleared mission with its reward and speaker, then returns control to the popup
 * holder. A mission must be stored before run, which works out the reward, fills in the texts and
 * face and opens the box. The box calls back twice: at its opening frame, where the layout is
 * fitted to the ad and the voice plays, and after the closing fade, which leads to finalize.
 * Finalize drops the mission, so every run needs one set anew.
 */
#include "ui/dialogs/complete/complete_pop.h"

#include "app/main/main.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "scene/popup/thread_capture.h"
#include "ui/dialogs/complete/ad_dialog_host.h"
#include "ui/dialogs/complete/rectangle_ad.h"
#include "ui/dialogs/complete/scene_ad_host.h"
#include "app/ui/art_child.h"

namespace zelko {

CompletePop::CompletePop() : box_(*this, "Complete_pop") {
    name = "complete_pop";
    visible = false;
}

CompletePop::~CompletePop() = default;

void CompletePop::_init(Main& main, GameScene& scene) {
    // Owned here because the box receives the host only by reference; declared before box_, it is
    // destroyed after it.
    sceneHost_ = std::make_unique<SceneAdHost>(main, scene);
    _init(main, *sceneHost_);
}

void CompletePop::_init(Main& main, AdDialogHost& scene) {
    main_ = &main;
    box_._init(
        scene, [this](bool ready) { opened(ready); }, [this] { finalize(); });
}

void CompletePop::setCompleteBuildMission(std::shared_ptr<MissionData> mission) { mission_ = std::move(mission); }

void CompletePop::ad_reload() { box_.host().rectangleAd()._reload(); }

void CompletePop::run() {
    if (!mission_) throw rt::GameError("ミッションがない");
    if (!main_) throw rt::GameError("Complete_pop: run before _init");
    box_.reset();
    // Must come before writeTexts, which prints exp_.
    exp_ = mission_->getReward(*main_->_save);
    writeTexts();
    box_.open();
    if (face_) face_->play();
}

// The two fixed types are tested before the class lookup, and any type matching nothing falls back
// to the mission's own condition text. For a room class, target 1 reads as placing the room, while
// target 3 asks for rank 3.
std::string CompletePop::naiyouText(const MissionData& mission) {
    const std::string& type = mission.getBuildType();
    const int32_t target = mission.getMokuhyouLv();
    if (type == "Food") {
        auto food = ObjectFactory::getFoodMasta(target);
        return "食事『" + (food ? food->getName() : std::string()) + "』を与える";
    }
    if (type == "Kanshu") return "看守を増やす";
    if (ObjectFactory::checkExistClass(type)) {
        const std::string room = ObjectFactory::getRoomNameFromClass(type);
        if (target == 1) return room + "を設置する";
        return room + "のランクを" + std::to_string(target) + "にする";
    }
    return mission.getJouken();
}

void CompletePop::writeTexts() {
    rt::Clip& art = box_.art();
    artChild<rt::TextField>(art, "_container.naiyou_txt").setText(naiyouText(*mission_));
    artChild<rt::TextField>(art, "_container.bonus_txt").setText("経験値 +" + std::to_string(exp_));
    artChild<rt::TextField>(art, "_container.talkMC.talk_txt").setText(mission_->getAfterTalk());

    auto& holder = artChild<rt::Container>(art, "_container.talkMC.charContainer");
    // Without this the holder would still show the previous speaker's face. A mission with no
    // known speaker leaves face_ null, hence the null tests elsewhere.
    if (face_) face_->removeFromParent();
    face_.reset();
    if (mission_->isPrisoner()) face_ = ObjectFactory::getPrisonerFaceMC(mission_->getCharNo());
    else if (mission_->isKanshu()) face_ = ObjectFactory::getKanshuFaceMC(mission_->getCharNo());
    else if (mission_->isNavi()) face_ = ObjectFactory::getNaviFace();
    if (face_) holder.addChild(face_);
}

void CompletePop::opened(bool adReady) {
    rt::Clip& art = box_.art();
    artChild(art, "_container.talkMC").y = adReady ? kTalkYAd : kTalkYNoAd;
    box_.closeButton().y = adReady ? kCloseYAd : kCloseYNoAd;
    if (face_) face_->play();
    if (mission_->isPrisoner()) main_->sound->shujinVoiceSE();
    else if (mission_->isKanshu()) main_->sound->kanshuVoiceSE();
    else if (mission_->isNavi()) main_->sound->naviVoiceSE();
}

void CompletePop::finalize() {
    // Forgotten before the hand-back, so that a mission set during threadEnd is not wiped.
    mission_.reset();
    close();
    if (_myCapture) _myCapture->threadEnd();
}

void CompletePop::close() {
    box_.close();
    if (face_) face_->stop();
}

void CompletePop::_remove() {
    box_._remove();
}

}  // namespace zelko
