/*
 * Shows one request's cost and reward and passes the player's yes or no to the scene. After _init
 * has wired the buttons, setMissionData loads the request and keeps its cost and reward, and run
 * makes the dialog visible. Both button handlers work only while the dialog is visible and holds a
 * request, and they hide it before the scene hears the answer.
 */
#include "ui/dialogs/request/answer_dialog.h"

#include <utility>

#include "app/main/main.h"
#include "app/util/my_util.h"
#include "app/util/number_text.h"
#include "data/state/savedata.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "scene/game/game_scene.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/request/request_host.h"
#include "ui/dialogs/request/scene_request_host.h"

namespace zelko {

AnswerDialog::AnswerDialog()
    : art_(rt::AssetLibrary::instance().createClip(kLinkage)),
      costText_(artChild<rt::TextField>(*art_, "_dialog.cost_txt")),
      meritText_(artChild<rt::TextField>(*art_, "_dialog.merit_txt")) {
    name = "simpledialog_pop";
    art_->name = "art";
    addChild(art_);
    visible = false;
}

AnswerDialog::~AnswerDialog() = default;

// The adapter is owned here because scene_ is a plain pointer to it; _remove clears that pointer
// before it destroys the adapter.
void AnswerDialog::_init(GameScene& scene) {
    sceneHost_ = std::make_unique<SceneRequestHost>(scene);
    _init(scene.main, *sceneHost_);
}

void AnswerDialog::_init(Main& main, RequestHost& scene) {
    main_ = &main;
    scene_ = &scene;
    listeners_.push_back(dialogClip("yes_btn").listen(rt::kClick, [this](rt::Event&) { onYesBtn(); }));
    listeners_.push_back(dialogClip("no_btn").listen(rt::kClick, [this](rt::Event&) { onNoBtn(); }));
    for (const char* clip : {"meritTitle", "yes_btn", "no_btn"}) dialogClip(clip).stop();
}

rt::Clip& AnswerDialog::dialogClip(const char* path) const {
    return artChild<rt::Clip>(artChild<rt::Clip>(*art_, "_dialog"), path);
}

std::string AnswerDialog::meritText(double reward) {
    const std::string n = numberToText(reward);
    return reward > 0 ? "+" + n : n;
}

// Both checks throw before anything changes, so a failed call leaves the former request in place.
// The cost is kept because onYesBtn compares the money held against this same figure.
void AnswerDialog::setMissionData(std::shared_ptr<SimpleMission> request) {
    if (!main_) throw rt::GameError("SimpleDialog_pop: used before _init");
    if (!request) throw rt::GameError("SimpleDialog_pop: no request");
    myData = std::move(request);
    cost_ = myData->getCost();
    meritVal_ = myData->getReward(*main_->_save);
    dialogClip("meritTitle").gotoAndStop("expFrame");
    costText_.replace({{"AA", MyUtil::split3degitNumber(cost_)}});
    meritText_.replace({{"AA", meritText(meritVal_)}});
}

void AnswerDialog::run() {
    x = y = 0;
    visible = true;
}

void AnswerDialog::close() {
    visible = false;
    x = y = 0;
}

void AnswerDialog::onYesBtn() {
    if (!visible || !myData) return;
    // Money equal to the cost is enough: with a cost of 500, 500 held goes through and 499 is
    // refused. A refusal leaves the dialog open.
    if (main_->_save->money() < cost_) {
        main_->sound->cancelSE();
        return;
    }
    // Hidden first, so a second click stops at the visible check and the answer goes out once.
    close();
    scene_->simpleMissionYes(myData);
}

void AnswerDialog::onNoBtn() {
    if (!visible || !myData) return;
    close();
    scene_->simpleMissionNo();
}

void AnswerDialog::_remove() {
    listeners_.clear();
    scene_ = nullptr;
    sceneHost_.reset();
}

}  // namespace zelko
