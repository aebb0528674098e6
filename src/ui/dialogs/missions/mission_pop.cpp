/*
 * Shows two lists, held and cleared missions, in one dialog with one scroller between them. Setup
 * finds the clip's parts; the two setters then fill the containers with rows, and opening shows
 * the current tab and starts the frame loop. A tab press stores the mode and opens again, which
 * rebuilds the scroller for the other container. The setters and opening throw before setup. Fresh
 * rows should be set before opening, because the scroller and its bar are arranged there from the
 * rows present.
 */
#include "ui/dialogs/missions/mission_pop.h"

#include <string>

#include "app/main/main.h"
#include "app/ui/my_scroll.h"
#include "data/missions/mission_categoly_log.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"
#include "scene/popup/thread_capture.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/missions/cleared_box.h"
#include "ui/dialogs/missions/mission_mc.h"

namespace zelko {

MissionPop::MissionPop() : art_(rt::AssetLibrary::instance().createClip("Mission_pop")) {
    name = "mission_pop";
    art_->name = "art";
    addChild(art_);
    visible = false;
}

MissionPop::~MissionPop() = default;

void MissionPop::_init(Main& main, DialogHost& scene) {
    main_ = &main;
    scene_ = &scene;
    myCapture(&scene.popupHolder());

    auto& inBox = artChild<rt::Clip>(*art_, "inBox");
    bg_ = &artChild<rt::Clip>(inBox, "_bg");
    challengeBtn_ = &artChild<rt::Clip>(inBox, "challenge_btn");
    clearedBtn_ = &artChild<rt::Clip>(inBox, "cleared_btn");
    notHaveMC_ = artChildPtr(inBox, "notHaveMC");
    // The notice takes no mouse input, and neither does the mask below, so presses can reach the
    // rows' container.
    notHaveMC_->mouseEnabled = false;
    missionContainer_ = artChildPtr(inBox, "missionContainer");
    clearedContainer_ = artChildPtr(inBox, "clearedContainer");
    // The resting positions are read before any dragging; removeScroll puts both containers back
    // to them.
    missionPos_ = {missionContainer_->x, missionContainer_->y};
    clearedPos_ = {clearedContainer_->x, clearedContainer_->y};
    maskMC_ = artChildPtr(inBox, "maskMC");
    maskMC_->mouseEnabled = false;
    midashi_ = artChildPtr(inBox, "_clearedMidashi");
    depthBox_ = artChildPtr(inBox, "_depthbox");
    depthBar_ = artChildPtr(inBox, "_depthbar");
    viewMode_ = CHALLENGE;

    listeners_.push_back(artChild(inBox, "close_btn").listen(rt::kClick, [this](rt::Event&) { tapClose(); }));
    listeners_.push_back(challengeBtn_->listen(rt::kClick, [this](rt::Event&) { onTab(CHALLENGE); }));
    listeners_.push_back(clearedBtn_->listen(rt::kClick, [this](rt::Event&) { onTab(CLEARED); }));
    for (rt::Clip* c : {art_.get(), &inBox, bg_, challengeBtn_, clearedBtn_}) c->stop();
}

// Replaces the rows of held missions. The scroller goes first, since it works on a container about
// to be refilled, and the next run builds a new one.
void MissionPop::setMissionIchiranData(const std::vector<std::shared_ptr<MissionData>>& missions) {
    checkInit("setMissionIchiranData");
    removeScroll();
    for (const auto& row : missionMcArray) row->removeFromParent();
    missionMcArray.clear();
    for (const auto& m : missions) {
        auto row = std::make_shared<MissionMC>(m->getClearedFlg(), m->getJouken());
        missionMcArray.push_back(row);
        placeRow(*missionContainer_, row, missionMcArray.size());
    }
}

void MissionPop::setClearedIchiranData(const MissionLog& log) {
    checkInit("setClearedIchiranData");
    for (const auto& row : clearedMcArray) row->removeFromParent();
    clearedMcArray.clear();
    for (const MissionCategolyLog& line : log.Output()) {
        auto row = std::make_shared<ClearedBox>(line.getJoken(), line.getCount());
        clearedMcArray.push_back(row);
        placeRow(*clearedContainer_, row, clearedMcArray.size());
    }
}

void MissionPop::placeRow(rt::DisplayObject& holder, std::shared_ptr<rt::Container> row, size_t count) {
    // Presses on a row still reach the holder, which the scroller drags.
    row->mouseEnabled = false;
    const double h = row->height();
    // A row is centred on its middle and count starts at 1, so row n sits at n * h - h / 2: with a
    // height of 40 the first lands at 20 and the second at 60.
    row->y = static_cast<double>(count) * h - h / 2;
    // Index 0 puts each new row behind the rows already there.
    static_cast<rt::Container&>(holder).addChildAt(std::move(row), 0);
}

void MissionPop::run() {
    checkInit("run");
    showTab();
    x = y = 0;
    visible = true;
    // A tab press comes through here while the loop is already running; the check keeps it to one
    // listener.
    if (!loop_.active())
        loop_ = rt::Runtime::current().frames().listen(rt::kEnterFrame, [this](rt::Event&) {
            if (scroll_) scroll_->play_loop();
        });
}

void MissionPop::checkInit(const char* what) const {
    if (!scene_) throw rt::GameError(std::string("Mission_pop: ") + what + " before _init");
}

// Sets the whole view from viewMode_: button frames, heading, visible container, mask, scroller
// and bar. The old scroller and both masks are taken off first, as the single mask and the depth
// bar pass from one container to the other.
void MissionPop::showTab() {
    const bool challenge = viewMode_ == CHALLENGE;
    challengeBtn_->gotoAndStop(challenge ? "onFrame" : "offFrame");
    clearedBtn_->gotoAndStop(challenge ? "offFrame" : "onFrame");
    bg_->gotoAndStop(challenge ? "challengeFrame" : "clearFrame");
    midashi_->visible = !challenge;

    removeScroll();
    missionContainer_->setMask(nullptr);
    clearedContainer_->setMask(nullptr);

    const auto& shown = challenge ? missionContainer_ : clearedContainer_;
    const size_t rows = challenge ? missionMcArray.size() : clearedMcArray.size();
    shown->visible = true;
    (challenge ? clearedContainer_ : missionContainer_)->visible = false;
    // Masked first, so that the scroller knows its band.
    shown->setMask(maskMC_);
    scroll_ = std::make_unique<MyScroll>(shown, nullptr, depthBox_, depthBar_);

    // The notice belongs to the held missions; an empty cleared list shows no notice.
    notHaveMC_->visible = challenge && rows == 0;
    double rowHeight = 0;
    // Every row counts as high as the first, which is read only when there is one. Five rows of 40
    // make 200, and the bar shows if that reaches kBarFromHeight.
    if (rows > 0) rowHeight = challenge ? missionMcArray.front()->height() : clearedMcArray.front()->height();
    const bool bar = rows > 0 && static_cast<double>(rows) * rowHeight >= kBarFromHeight;
    depthBox_->visible = depthBar_->visible = bar;
    scroll_->run();
}

void MissionPop::finalize() {
    close();
    if (_myCapture) _myCapture->threadEnd();
}

void MissionPop::_remove() {
    loop_.remove();
    listeners_.clear();
    // The containers are not moved back here, unlike in removeScroll, which also works on parts
    // that are null before _init.
    if (scroll_) {
        scroll_->_remove();
        scroll_.reset();
    }
}

void MissionPop::onTab(int32_t mode) {
    // The mode must be stored before run, because showTab reads it there.
    viewMode_ = mode;
    run();
}

// Only this path lifts the scene's pause. run takes none and finalize releases none, so code that
// calls finalize directly has to see to the pause itself.
void MissionPop::tapClose() {
    main_->sound->closeSE();
    finalize();
    scene_->pauseOFF();
}

void MissionPop::removeScroll() {
    if (scroll_) {
        scroll_->_remove();
        scroll_.reset();
    }
    // Dragging moves the container, so both go back to rest even when no scroller exists.
    missionContainer_->x = missionPos_.x;
    missionContainer_->y = missionPos_.y;
    clearedContainer_->x = clearedPos_.x;
    clearedContainer_->y = clearedPos_.y;
}

// The rows and viewMode_ survive a close, so the next run opens on the same tab. The scroller is
// kept too, until showTab replaces it, but without the loop it is no longer stepped.
void MissionPop::close() {
    visible = false;
    missionContainer_->setMask(nullptr);
    loop_.remove();
}

}  // namespace zelko
