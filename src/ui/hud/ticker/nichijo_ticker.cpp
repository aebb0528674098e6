/*
 * Runs the notice strip by frame scripts on its art clip. A caller sets the text and the time,
 * then calls _start; from there the clip plays by itself, and loop_checker decides at each pass of
 * its check frame whether to jump back or to go out, until finish hides the strip. _end may come
 * at any moment and is put off when the strip is still coming in.
 */
#include "ui/hud/ticker/nichijo_ticker.h"

#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"

namespace zelko {

NichijoTicker::NichijoTicker()
    : art_(rt::AssetLibrary::instance().createClip("NichijoMC")),
      naiyouText_(artChild<rt::TextField>(*art_, "naiyouMC.naiyou_txt")) {
    // loopFrame and endFrame index the label list without a check of their own, so a shorter list
    // must be refused here.
    if (art_->labels().size() < 3) throw rt::GameError("NichijoMC needs its start, loop and end labels");
    name = "nichijouMC";
    art_->name = "art";
    addChild(art_);
    artChild<rt::Clip>(*art_, "naiyouMC").mouseChildren = false;
    art_->addFrameScript(kLoopCheckFrame, [this] { loop_checker(); });
    art_->addFrameScript(kFinishFrame, [this] { finish(); });
    _init();
}

void NichijoTicker::_init() {
    art_->stop();
    visible = false;
}

int32_t NichijoTicker::loopFrame() const { return art_->labels()[1].frame; }
int32_t NichijoTicker::endFrame() const { return art_->labels()[2].frame; }

void NichijoTicker::setNaiyou(const std::string& str) {
    naiyou_ = str;
    naiyouText_.setText(str);
}

void NichijoTicker::setTime(int32_t viewFrame) {
    viewFrame_ = viewFrame;
    if (viewFrame < 1) return;
    // Rounds up in whole numbers: 14 frames give (14 + 12) / 13 = 2 repeats, 13 give 1.
    loopMax_ = (viewFrame + ONE_LOOP_FRAME - 1) / ONE_LOOP_FRAME;
    loopCnt = 0;
}

void NichijoTicker::_start() {
    startFlg = true;
    visible = true;
    art_->gotoAndPlay("startFrame");
    endYoyaku = false;
}

void NichijoTicker::_end() {
    const int32_t at = art_->currentFrame();
    if (at >= loopFrame() && at < endFrame()) art_->gotoAndPlay(endFrame());
    else if (at < loopFrame()) endYoyaku = true;
}

void NichijoTicker::loop_checker() {
    if (!startFlg) return;
    if (endYoyaku) {
        // Cleared before the call, since _end may set it again.
        endYoyaku = false;
        _end();
    } else if (viewFrame_ < 1) {
        art_->gotoAndPlay(loopFrame());
    } else if (loopCnt >= loopMax_ && art_->currentFrame() < endFrame()) {
        _end();
    } else if (loopCnt < loopMax_) {
        art_->gotoAndPlay(loopFrame());
        // Counts jumps back, not passes: with loopMax_ at 2 the strip jumps back twice and the
        // third check closes it.
        ++loopCnt;
    }
}

void NichijoTicker::finish() {
    startFlg = false;
    art_->stop();
    visible = false;
}

}  // namespace zelko
