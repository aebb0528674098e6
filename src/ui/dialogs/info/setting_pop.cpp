/*
 * Runs the settings dialog, from a fade in to a fade out. Setup stores the scene, the notify
 * function and the click listeners, and opening fails without it. The close button stays hidden
 * until the fade in has ended, when the navigator starts too; pressing it fades out and then
 * finalizes. The invitation popup is made on the first press of its button and reused until
 * removal.
 */
#include "ui/dialogs/info/setting_pop.h"

#include "app/main/main.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "platform/runtime/input.h"
#include "scene/popup/thread_capture.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/info/line_pop.h"

namespace zelko {

SettingPop::SettingPop() : art_(rt::AssetLibrary::instance().createClip("Setting_pop")) {
    name = "setting_pop";
    art_->name = "art";
    addChild(art_);
    navi_ = &artChild<rt::Clip>(*art_, "_dialog._container.navi");
    navi_->stop();
    visible = false;
}

SettingPop::~SettingPop() = default;

void SettingPop::_init(Main& main, DialogHost& scene, std::function<void()> notifyFunction) {
    initFlg = true;
    main_ = &main;
    scene_ = &scene;
    notifyFunction_ = std::move(notifyFunction);
    // Binds a click at a clip path to a member function. The subscriptions are kept in listeners_,
    // so clearing that list in _remove unhooks the buttons.
    auto on = [this](const char* path, void (SettingPop::*fn)()) {
        listeners_.push_back(artChild(*art_, path).listen(rt::kClick, [this, fn](rt::Event&) { (this->*fn)(); }));
    };
    on("btns.review_btn", &SettingPop::onReviewBtn);
    on("btns.sound_btn", &SettingPop::onSoundBtn);
    on("close_btn", &SettingPop::onCloseBtn);
    on("lineBtn", &SettingPop::_line_btn);
    showSoundState();
    myCapture(&scene.popupHolder());
}

void SettingPop::run() {
    if (!initFlg) throw rt::GameError("初期化をしていません:Setting");
    alpha = 0;
    x = y = 0;
    visible = true;
    artChild(*art_, "close_btn").visible = false;
    fade_.fadeIn([this] {
        artChild(*art_, "close_btn").visible = true;
        navi_->play();
        main_->sound->naviVoiceSE();
    });
    scene_->pauseON();
}

void SettingPop::finalize() {
    close();
    if (scene_) scene_->pauseOFF();
    if (_myCapture) _myCapture->threadEnd();
}

void SettingPop::_remove() {
    listeners_.clear();
    // The popup's clip is a child of this dialog, so it leaves the display list before the popup
    // itself is dropped.
    if (line_pop) {
        line_pop->popRemove();
        line_pop->clip->removeFromParent();
        line_pop.reset();
    }
}

void SettingPop::onCloseBtn() {
    // A click while a fade is running is ignored, so a second press cannot start another fade out.
    if (fade_.playing()) return;
    main_->sound->clickSE();
    fade_.fadeOut([this] { finalize(); });
}

void SettingPop::onSoundBtn() {
    MainSound& s = *main_->sound;
    // Flips the flag: 0 becomes 1, and any other value becomes 0. showSoundState then shows frame
    // 1 for 0 and frame 2 otherwise.
    s.soundNg = s.soundNg == 0 ? 1 : 0;
    showSoundState();
    s.soundSet();
    s.clickSE();
}

void SettingPop::onReviewBtn() {
    main_->sound->clickSE();
    main_->_review();
}

void SettingPop::_line_btn() {
    if (!line_pop) {
        line_pop = std::make_unique<LinePop>(*main_, false);
        addChild(line_pop->clip);
    }
    line_pop->popOpen();
    // The last child index puts the popup in front of the art at each opening.
    setChildIndex(line_pop->clip.get(), numChildren() - 1);
}

void SettingPop::showSoundState() { artChild<rt::Clip>(*art_, "btns.sound_btn.btn").gotoAndStop(main_->sound->soundNg == 0 ? 1 : 2); }

// Both finalize and shutdown pass here, so the notify function is called either way. The dialog is
// also moved off to x 3000, and run sets it back to 0.
void SettingPop::close() {
    fade_.stop();
    visible = false;
    x = 3000;
    navi_->stop();
    if (notifyFunction_) notifyFunction_();
}

}  // namespace zelko
