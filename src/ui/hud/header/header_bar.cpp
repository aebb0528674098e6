/*
 * Shows the saved state, the clock and two event banners in the "Header" art, and turns taps into
 * calls on the host. Once `_init` has registered the bar, data arrives by callback: `updateSAVE`
 * goes through `_reload`, which copies values, and `_write`, which shows them, while `mirroring`,
 * `updateDayOrNight` and `quickModeUpdate` handle time and speed. The level gauge is outside that
 * path: it is set once in `_init` and then moves by its own count. `_remove` undoes the
 * registrations and stops the gauge.
 */
#include "ui/hud/header/header_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/sound/main_sound.h"
#include "app/ui/art_child.h"
#include "app/util/my_util.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "data/tables/tables.h"
#include "platform/assets/asset_library.h"
#include "platform/base/int32.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "scene/clock/time_keeper.h"

namespace zelko {

namespace {

rt::Clip& clipOf(const rt::Clip& art, std::string_view path) { return artChild<rt::Clip>(art, path); }
rt::TextField& textOf(const rt::Clip& art, std::string_view path) { return artChild<rt::TextField>(art, path); }

// The clip as it rests: hidden and stopped on its first frame.
void rest(rt::Clip& clip) {
    clip.gotoAndStop(1);
    clip.visible = false;
}

}  // namespace

HeaderBar::HeaderBar(HeaderHost& host)
    : host_(host),
      save_(host.saveData()),
      art_(rt::AssetLibrary::instance().createClip("Header")),
      inUseMC_(clipOf(*art_, "inUseMC")),
      inMaxMC_(clipOf(*art_, "inMaxMC")),
      useText_(textOf(*art_, "inUseMC.useMCin.use_txt")),
      maxText_(textOf(*art_, "inMaxMC.maxMCin.max_txt")),
      dayText_(textOf(*art_, "day_txt")),
      rankingText_(textOf(*art_, "rankingMC.ranking_txt")),
      clockMC_(clipOf(*art_, "clockMC")),
      timerText_(textOf(*art_, "clockMC.scheduleMC.timer_txt")),
      hourHand_(artChild(*art_, "clockMC.s_needle")),
      minuteHand_(artChild(*art_, "clockMC.l_needle")),
      quickBtn_(clipOf(*art_, "clockMC.quick_btn")),
      settingBtn_(clipOf(*art_, "setting_btn")),
      jishaBtn_(clipOf(*art_, "jisha_btn")),
      cautionMC_(clipOf(*art_, "cautionMC")),
      capacityEffect_(clipOf(*art_, "capacityEffect")),
      deadMC_(clipOf(*art_, "deadMC")),
      jailBreakMC_(clipOf(*art_, "jailBreakMC")),
      stress_(clipOf(*art_, "stressMC")),
      level_(clipOf(*art_, "levelMC")) {
    name = "_header";
    art_->name = "art";
    addChild(art_);

    inUseMC_.gotoAndStop(1);
    inMaxMC_.gotoAndStop(1);
    quickBtn_.gotoAndStop("defaultFrame");
    settingBtn_.gotoAndStop("offFrame");
    // These four are overlays: they start hidden, and neither they nor their children take taps,
    // so the controls keep working while one plays.
    for (rt::Clip* c : {&cautionMC_, &capacityEffect_, &deadMC_, &jailBreakMC_}) {
        rest(*c);
        c->mouseEnabled = false;
        c->mouseChildren = false;
    }
    // A banner ends when its playhead reaches frame 60, through the same functions that
    // `showBanner` relies on to hide it early.
    deadMC_.addFrameScript(kBannerEndFrame, [this] { deadMC_end(); });
    jailBreakMC_.addFrameScript(kBannerEndFrame, [this] { jailBreakMC_end(); });
    // The capacity effect ends itself on its last frame.
    capacityEffect_.addFrameScript(capacityEffect_.totalFrames(), [this] { rest(capacityEffect_); });
}

void HeaderBar::_init() {
    save_.addObserver(*this);
    // The order matters. `_init` loads the experience table, without which `presetExp` would show
    // a full gauge, and `setLevel` must come before `presetExp` because the share is worked out
    // against the need of the current level.
    level_._init([this] { notifyLevelup(); });
    level_.setLevel(save_.myLv());
    level_.presetExp(save_.exp_pool());
    _reload();
    _write();
    host_.addDayNightObserver(*this);
    stressTap_ = stress_.art().listen(rt::kClick, [this](rt::Event&) { onStressTap(); });
    jishaTap_ = jishaBtn_.listen(rt::kClick, [this](rt::Event&) { onJishaTap(); });
    clockTap_ = clockMC_.listen(rt::kClick, [this](rt::Event&) { switchQuickMode(); });
    settingTap_ = settingBtn_.listen(rt::kClick, [this](rt::Event&) { onSettingTap(); });
    host_.addQuickModeObserver(*this);
    initFlg = true;
}

void HeaderBar::_reload() {
    // `_write` shows these two copies, not the live values, so this has to run before it. Capacity
    // and level are read from the game state directly.
    days_ = save_.days();
    stressBase_ = save_.getStressBase();
}

int32_t HeaderBar::stressBand(int32_t stressBase) {
    // Each bound belongs to the higher band and the tests run from the top: 69 gives 2, 70 gives
    // 3, 150 gives 5. A negative base falls through to 1.
    if (stressBase >= 150) return 5;
    if (stressBase >= 100) return 4;
    if (stressBase >= 70) return 3;
    if (stressBase >= 30) return 2;
    return 1;
}

void HeaderBar::_write() {
    useText_.setHtmlText(std::to_string(save_.getUseCapacity()));
    maxText_.setText(std::to_string(save_.getMaxCapacity()));
    dayText_.setText(MyUtil::split3degitNumber(days_));
    rt::TextField& fuman = stress_.fumanText();
    // The band comes from the uncapped base while the number is cut at 9999, so a base of 12000
    // reads 9999 in the colour of band 5.
    fuman.defaultTextFormat.color = Tables::getWarnningColor(stressBand(stressBase_));
    fuman.setText(std::to_string(std::min(stressBase_, kStressShownMax)));
    textMotionStop();
    overCheck();
    rankingText_.setText(MyUtil::split3degitNumber(ObjectFactory::getRanking(save_.myLv())) + "位");
}

void HeaderBar::updateSAVE() {
    const int32_t use = save_.getUseCapacity();
    // -1 means that no value has been seen yet. The first call only records the count, say 12; a
    // later 13 or 11 restarts the effect from its first frame, and an unchanged 12 does nothing.
    if (use != beforeUseCapacity_) {
        if (beforeUseCapacity_ != -1) {
            capacityEffect_.visible = true;
            capacityEffect_.gotoAndPlay(1);
        }
        beforeUseCapacity_ = use;
    }
    _reload();
    _write();
    overCheck();
    setBoudouPer();
}

void HeaderBar::overCheck() {
    // Exactly full is not over: 100 of 100 shows no caution, 101 does, unless a panic is on.
    // `play` does not rewind, so repeated calls leave a running caution undisturbed.
    if (save_.getUseCapacity() > save_.getMaxCapacity() && !host_.isPanic()) {
        cautionMC_.visible = true;
        cautionMC_.play();
    } else {
        cautionMC_.stop();
        cautionMC_.visible = false;
    }
}

void HeaderBar::setBoudouPer() {
    // With no food or work ordered, or no matching row, the neutral values stay: a decrease of 0
    // and a risk factor of 1. A food decrease of 2.9 counts as 2, and the work row depends on the
    // saved level for that work.
    int32_t foodDecrease = 0;
    if (const int32_t food = host_.getFoodOrder(); food > 0) {
        if (auto row = ObjectFactory::getFoodMasta(food)) foodDecrease = rt::toInt32(std::trunc(row->getDecrease()));
    }
    double workRisk = 1;
    if (const int32_t work = host_.getWorkOrder(); work > 0) {
        if (auto row = ObjectFactory::getWorkMasta(work, save_.getFactoriesLvByNo(work))) workRisk = row->getRiskMag();
    }
    stress_.setStress(Tables::getBoudouPercent(foodDecrease, workRisk, save_.getStressBase(),
                                               save_.getSkillBoudouDecrease(), host_.isCapacityOverflow()));
}

void HeaderBar::mirroring(TimeKeeper& keeper) {
    const int32_t hour = keeper.getHour();
    const int32_t minute = keeper.getMinute();
    timerText_.setText(std::to_string(hour) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute));
    // At 13:05 the hour hand stands at 390 + 2.5 = 392.5 degrees, which looks the same as 32.5,
    // and the minute hand at 30.
    hourHand_.rotation = 30.0 * hour + 0.5 * minute;
    minuteHand_.rotation = 6.0 * minute;
}

void HeaderBar::updateDayOrNight(bool night) { clockMC_.visible = !night; }

void HeaderBar::quickModeUpdate(bool quickStatus) {
    quickFlg = quickStatus;
    quickBtn_.gotoAndStop(quickStatus ? "quickFrame" : "defaultFrame");
}

void HeaderBar::textMotionStop() {
    inMaxMC_.gotoAndStop(1);
    inUseMC_.gotoAndStop(1);
}

void HeaderBar::showBanner(rt::Clip& banner, rt::Clip& other) {
    // The two banners exclude each other, the newer one winning. Showing a banner that is already
    // up starts it again from frame 1.
    banner.visible = true;
    banner.gotoAndPlay(1);
    if (other.visible) hideBanner(other);
}

void HeaderBar::hideBanner(rt::Clip& banner) {
    banner.stop();
    banner.visible = false;
}

void HeaderBar::viewDoom() { showBanner(deadMC_, jailBreakMC_); }
void HeaderBar::viewEscape() { showBanner(jailBreakMC_, deadMC_); }
void HeaderBar::deadMC_end() { hideBanner(deadMC_); }
void HeaderBar::jailBreakMC_end() { hideBanner(jailBreakMC_); }

void HeaderBar::setSettingBtnFrame(std::string_view label) { settingBtn_.gotoAndStop(label); }

bool HeaderBar::settingsLocked() {
    // A missing list, a missing entry or one that is not a number counts as 0. Either a nonzero
    // flag or a single room of this class is enough to unlock the settings.
    int32_t done = 0;
    if (const rt::Value* flags = host_.storeData().get("tutorial_data"); flags && flags->isArray()) {
        if (const rt::Value* flag = flags->asArray().at(1); flag && flag->isNumber())
            done = rt::toInt32(flag->asNumber());
    }
    return done == 0 && save_.getRoomNum(ObjectFactory::class_Room) == 0;
}

void HeaderBar::onStressTap() {
    if (host_.isPlayingChapters() || host_.tutorialVisible() || host_.isPause() || host_.isBusy()) return;
    host_.sounds().clickSE();
    host_.call_help("Stress");
}

void HeaderBar::onSettingTap() {
    // The refusals come before the sound, so a refused tap is silent and leaves the button's frame
    // alone.
    if (host_.isBusy() || host_.tutorialVisible() || host_.isPause() || settingsLocked()) return;
    host_.sounds().openSE();
    host_.onClickSetting();
    settingBtn_.gotoAndStop("onFrame");
}

void HeaderBar::onJishaTap() {
    if (host_.isBusy()) return;
    host_.sounds().openSE();
    host_.call_jisha();
}

void HeaderBar::switchQuickMode() {
    host_.sounds().clickSE();
    // The tap only asks the host. `quickFlg` and the sign change later, in `quickModeUpdate`, so
    // they follow the host's real speed.
    if (quickFlg) host_.toDefaultSpeed();
    else host_.toQuickMode();
}

void HeaderBar::_remove() {
    stressTap_.remove();
    jishaTap_.remove();
    clockTap_.remove();
    settingTap_.remove();
    level_.stop();
    // The taps and the gauge are stopped in any case, but the lists are left only after a
    // completed `_init`. Clearing the flag first makes a second call harmless to them.
    if (!initFlg) return;
    initFlg = false;
    save_.deleteObserver(*this);
    host_.removeDayNightObserver(*this);
    host_.removeQuickModeObserver(*this);
}

}  // namespace zelko
