/*
 * Runs a small dialog whose add button opens a friend page in the browser. The stat field, 1 for
 * open and 0 for closed, guards against repeated opening and closing. Opening plays the timeline
 * from frame 2, and the buttons answer only when its final frame is reached.
 */
#include "ui/dialogs/info/line_pop.h"

#include "app/main/main.h"
#include "app/util/my_util.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "platform/runtime/input.h"
#include "app/ui/art_child.h"

namespace zelko {

LinePop::LinePop(Main& main, bool isFrameWork, std::string okSeStr, std::string noSeStr)
    : isFrameWork(isFrameWork),
      okSeStr(std::move(okSeStr)),
      noSeStr(std::move(noSeStr)),
      clip(rt::AssetLibrary::instance().createClip("LinePop")),
      main_(&main) {
    clip->name = "line_pop";
    rt::Clip* c = clip.get();
    clip->addFrameScript(kLastFrame, [c] { c->stop(); });
    clip->stop();
    clip->visible = false;
    clip->x = 3000;
    // With isFrameWork set, no button is listened to here.
    if (!isFrameWork) {
        buttons_.push_back(artChild(*clip, "dialogMC.addBtn").listen(rt::kRelease, [this](rt::Event&) { onAdd(); }));
        buttons_.push_back(artChild(*clip, "dialogMC.backBtn").listen(rt::kRelease, [this](rt::Event&) { onBack(); }));
    }
}

// The id and a fixed suffix form the whole query: appID 12 gives "12-banner".
std::string LinePop::friendPageUrl(const std::string& host, int32_t appID) {
    return "https://" + host + "/vx-friend?" + std::to_string(appID) + "-banner";
}

void LinePop::popOpen() {
    if (stat == 1) return;
    playSE(okSeStr);
    stat = 1;
    clip->visible = true;
    clip->x = clip->y = 0;
    clip->gotoAndPlay(2);
}

void LinePop::popClose() {
    if (stat == 0) return;
    stat = 0;
    clip->visible = false;
    clip->x = 3000;
}

// Clearing main_ also silences playSE and makes answering false, so a later popOpen shows the clip
// without sound or working buttons.
void LinePop::popRemove() {
    buttons_.clear();
    main_ = nullptr;
}

bool LinePop::answering() const { return main_ && stat == 1 && clip->currentFrame() == clip->totalFrames(); }

// Leaves the dialog open, unlike onBack.
void LinePop::onAdd() {
    if (!answering()) return;
    playSE(okSeStr);
    MyUtil::webOpen(friendPageUrl(main_->domain.host, main_->appID));
}

void LinePop::onBack() {
    if (!answering()) return;
    playSE(noSeStr);
    popClose();
}

// An empty name means no sound.
void LinePop::playSE(const std::string& name) {
    if (!name.empty() && main_) main_->sound->soundMaster.playSE(name);
}

}  // namespace zelko
