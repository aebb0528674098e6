/*
 * Moves the gauge's mask towards a counted level and experience while the shown level follows
 * behind. `addExp` changes the counts at once and `animate` chooses the next tween. A completed
 * level-up fill raises the shown level by one and calls `animate` again, so several pending levels
 * play one after another. Starting a tween stops the previous one, so two never drive the mask
 * together.
 */
#include "ui/hud/header/level_mc.h"

#include <algorithm>
#include <string>

#include "data/records/object_factory.h"
#include "platform/base/int32.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/runtime.h"
#include "app/ui/art_child.h"

namespace zelko {

LevelMC::LevelMC(rt::Clip& art)
    : lvText_(artChild<rt::TextField>(art, "lv_txt")), masker_(artChild(art, "level_gauge._masker")) {
    fullWidth_ = masker_.width();
    // The width at scale 1, used to turn widths into scales: 80 wide at scale 0.5 gives 160, and a
    // later width of 40 becomes scale 0.25. An authored scale of 0 keeps the default of 1.
    if (masker_.scaleX != 0) unitWidth_ = fullWidth_ / masker_.scaleX;
}

LevelMC::~LevelMC() { stop(); }

void LevelMC::_init(std::function<void()> notifyLevelup) {
    notifyLevelup_ = std::move(notifyLevelup);
    table_ = ObjectFactory::getExpMasta();
}

void LevelMC::setLevel(int32_t n) {
    level_ = n;
    showLevel(n);
}

void LevelMC::showLevel(int32_t n) {
    shownLevel_ = n;
    lvText_.setText("Lv." + std::to_string(n));
}

void LevelMC::presetExp(int32_t e) {
    exp_ = e;
    if (level_ <= 0) return;
    stop();
    setWidth(fraction(e, level_) * fullWidth_);
}

double LevelMC::fraction(int32_t e, int32_t lv) const {
    if (!table_ || table_->isMaxLv(lv)) return 1;
    const int32_t need = table_->getMustExp(lv);
    if (need <= 0) return 1;
    return std::clamp(static_cast<double>(e) / need, 0.0, 1.0);
}

void LevelMC::addExp(int32_t gain) {
    if (level_ >= MAX_LV) return;
    const int32_t need = table_ ? table_->getMustExp(level_) : 0;
    exp_ = rt::toInt32(static_cast<double>(exp_) + gain);
    // With a need of 100, 95 plus a gain of 20 reaches 115: the level rises by one and the count
    // restarts at 0, not 15.
    if (exp_ >= need) {
        exp_ = 0;
        ++level_;
    }
    animate();
}

void LevelMC::animate() {
    // A fill that ends in a level-up runs to its end; the rest follows from there.
    if (animating() && tweenLevelsUp_) return;
    if (shownLevel_ < level_) tweenTo(fullWidth_, true);
    else if (shownLevel_ < MAX_LV) tweenTo(fraction(exp_, level_) * fullWidth_, false);
}

void LevelMC::tweenTo(double target, bool levelsUp) {
    stop();
    tweenLevelsUp_ = levelsUp;
    const double start = gaugeWidth();
    setWidth(start);
    rt::TweenSpec spec;
    spec.durationMs = kFillMs;
    spec.tracks.push_back({[this] { return gaugeWidth(); }, [this](double w) { setWidth(w); }, target, true, start});
    spec.onComplete = [this, levelsUp] {
        // Cleared before `shownLevelUp`, which may start the next tween and store its id here;
        // clearing afterwards would lose that id.
        tween_ = 0;
        tweenLevelsUp_ = false;
        if (levelsUp) shownLevelUp();
    };
    spec.owner = masker_.weak_from_this();
    spec.owned = true;
    tween_ = rt::Runtime::current().tweens().start(std::move(spec));
}

void LevelMC::shownLevelUp() {
    showLevel(shownLevel_ + 1);
    setWidth(0);
    // The gauge is emptied and its next move started before the callback, which therefore finds
    // the new state in place.
    animate();
    if (notifyLevelup_) notifyLevelup_();
}

void LevelMC::stop() {
    if (tween_ != 0 && rt::Runtime::exists()) rt::Runtime::current().tweens().kill(tween_);
    tween_ = 0;
    tweenLevelsUp_ = false;
}

bool LevelMC::animating() const {
    return tween_ != 0 && rt::Runtime::exists() && rt::Runtime::current().tweens().isPlaying(tween_);
}

double LevelMC::gaugeWidth() const { return masker_.scaleX * unitWidth_; }

void LevelMC::setWidth(double w) { masker_.scaleX = unitWidth_ != 0 ? w / unitWidth_ : 0; }

}  // namespace zelko
