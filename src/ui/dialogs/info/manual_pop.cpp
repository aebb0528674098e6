/*
 * Drives a three-tab manual on top of an editor clip. Setup looks up the clip's parts and
 * subscribes the buttons, so it must come before opening. Opening takes the day pause and starts a
 * per-frame loop that steps the scroller. Opening and a tab press share one reload, which swaps
 * the page and builds a new scroller. Closing stops the loop and the scroller but keeps the
 * listeners and the chosen tab for the next opening; removal drops the listeners.
 */
#include "ui/dialogs/info/manual_pop.h"

#include "app/main/main.h"
#include "app/ui/my_scroll.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"
#include "scene/popup/thread_capture.h"
#include "app/ui/art_child.h"

namespace zelko {

namespace {

// These three arrays and tabs_ share one index order, CHAR, STATUS, BONUS, and _reload picks its
// page and tab by the same index.
constexpr const char* kTabNames[3] = {"charTab", "statusTab", "bonusTab"};
constexpr const char* kTabTitles[3] = {"キャラ", "ステータス", "訓練と依頼"};
constexpr int32_t kTabNumbers[3] = {ManualPop::CHAR, ManualPop::STATUS, ManualPop::BONUS};

}  // namespace

ManualPop::ManualPop() : art_(rt::AssetLibrary::instance().createClip("Manual_pop")) {
    name = "manual_pop";
    art_->name = "art";
    addChild(art_);
    visible = false;
}

ManualPop::~ManualPop() = default;

void ManualPop::_init(Main& main, DialogHost& scene) {
    main_ = &main;
    scene_ = &scene;
    myCapture(&scene.popupHolder());

    auto& inBox = artChild<rt::Clip>(*art_, "inBox");
    manualContainer_ = artChildPtr<rt::Clip>(inBox, "manualContainer");
    // The resting position is read before any scroller has moved the container; _reload restores
    // it so that a page starts at its top.
    containerPos_ = {manualContainer_->x, manualContainer_->y};
    maskMC_ = artChildPtr(inBox, "maskMC");
    handlerMC_ = artChildPtr(inBox, "handlerMC");
    depthBox_ = artChildPtr(inBox, "_depthbox");
    depthBar_ = artChildPtr(inBox, "_depthbar");
    tabStatus_ = CHAR;
    for (int i = 0; i < 3; ++i) {
        tabs_[i] = &artChild<rt::Clip>(inBox, kTabNames[i]);
        artChild<rt::TextField>(*tabs_[i], "title_txt").setText(kTabTitles[i]);
        const int32_t tab = kTabNumbers[i];
        listeners_.push_back(tabs_[i]->listen(rt::kClick, [this, tab](rt::Event&) { onTab(tab); }));
        tabs_[i]->stop();
    }
    listeners_.push_back(artChild(inBox, "close_btn").listen(rt::kClick, [this](rt::Event&) {
        main_->sound->closeSE();
        finalize();
    }));
    art_->stop();
    inBox.stop();
    static_cast<rt::Clip&>(*manualContainer_).stop();
}

void ManualPop::run() {
    if (!scene_) throw rt::GameError("Manual_pop: run before _init");
    pause_.take(*scene_);
    _reload();
    x = y = 0;
    visible = true;
    // A second run without a close in between keeps the existing listener, so the scroller still
    // steps once per frame.
    if (!loop_.active())
        loop_ = rt::Runtime::current().frames().listen(rt::kEnterFrame, [this](rt::Event&) {
            if (scroll_) scroll_->play_loop();
        });
}

void ManualPop::finalize() {
    close();
    if (_myCapture) _myCapture->threadEnd();
    if (scene_) pause_.release(*scene_);
}

void ManualPop::shutdown() { close(); }

void ManualPop::_remove() {
    loop_.remove();
    listeners_.clear();
    if (scroll_) {
        scroll_->_remove();
        scroll_.reset();
    }
}

void ManualPop::onTab(int32_t tab) {
    main_->sound->clickSE();
    tabStatus_ = tab;
    _reload();
}

void ManualPop::_reload() {
    if (scroll_) {
        manualContainer_->setMask(nullptr);
        scroll_->_remove();
        scroll_.reset();
    }
    manualContainer_->x = containerPos_.x;
    manualContainer_->y = containerPos_.y;
    for (rt::Clip* t : tabs_) t->gotoAndStop("offFrame");
    auto& pages = static_cast<rt::Clip&>(*manualContainer_);
    // The tab numbers 1, 2 and 4 become the indices 0, 1 and 2; BONUS falls to the last branch, so
    // the third tab shows missionFrame.
    const int i = tabStatus_ == CHAR ? 0 : tabStatus_ == STATUS ? 1 : 2;
    static constexpr const char* kPages[3] = {"charFrame", "statusFrame", "missionFrame"};
    pages.gotoAndStop(kPages[i]);
    tabs_[i]->gotoAndStop("onFrame");
    // The mask goes on before the scroller is built, because the scroller takes its band from it.
    manualContainer_->setMask(maskMC_);
    scroll_ = std::make_unique<MyScroll>(manualContainer_, handlerMC_, depthBox_, depthBar_);
    scroll_->run();
}

void ManualPop::close() {
    visible = false;
    if (scroll_) scroll_->stop();
    loop_.remove();
}

}  // namespace zelko
