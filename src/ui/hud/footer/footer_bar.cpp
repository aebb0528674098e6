/*
 * Shows money, head counts, boost and daily sums in the bottom bar and opens the menus from its
 * buttons. Changes of the save and of day or night rewrite everything, a change of popup skips the
 * income texts, and mirroring() refreshes the money alone. Taps pass through pause, time of day
 * and tutorial checks before they reach the host. By day the training menu runs under a pause the
 * bar makes itself, and extraPauseFlg records that the bar has to end it.
 */
#include "ui/hud/footer/footer_bar.h"

#include <cmath>

#include "app/sound/main_sound.h"
#include "app/ui/art_child.h"
#include "app/util/my_util.h"
#include "data/state/savedata.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "scene/clock/time_keeper.h"
#include "scene/popup/thread_capture.h"
#include "ui/dialogs/info/help_pop.h"
#include "ui/dialogs/services/tutorial_pop.h"
#include "ui/hud/services/menu_pop.h"

namespace zelko {

FooterBar::FooterBar(FooterHost& host)
    : host_(host),
      save_(host.saveData()),
      art_(rt::AssetLibrary::instance().createClip("Footer")),
      moneyText_(artChild<rt::TextField>(*art_, "money_txt")),
      shujinText_(artChild<rt::TextField>(*art_, "shujin_txt")),
      kanshuText_(artChild<rt::TextField>(*art_, "kanshu_txt")),
      myBoost_(artChild<rt::Clip>(*art_, "myBoost")),
      boostText_(artChild<rt::TextField>(*art_, "myBoost.inTxtMC.in_txt")),
      boostImg_(artChild<rt::Clip>(*art_, "myBoost.img")),
      dailyIncomeMC_(artChild<rt::Clip>(*art_, "dailyIncomeMC")),
      incomeText_(artChild<rt::TextField>(*art_, "dailyIncomeMC.income_in.income_txt")),
      payoutText_(artChild<rt::TextField>(*art_, "payout_txt")),
      shujinBtn_(artChild<rt::Clip>(*art_, "shujin_btn")),
      kanshuBtn_(artChild<rt::Clip>(*art_, "kanshu_btn")),
      btn1_(artChild<rt::Clip>(*art_, "btn1")),
      btn1In_(artChild<rt::Clip>(*art_, "btn1._in")),
      getCoinMC_(artChild<rt::Clip>(*art_, "getCoinMC")),
      coinText_(artChild<rt::TextField>(*art_, "getCoinMC._in.coin_txt")),
      moneyReplace_(moneyText_) {
    name = "_footer";
    art_->name = "art";
    addChild(art_);

    boostImg_.gotoAndStop(1);
    dailyIncomeMC_.gotoAndStop(1);
    btn1_.gotoAndStop("extendFrame");
    btn1In_.gotoAndStop("offFrame");
    // With their children out of mouse handling, clicks land on the buttons themselves, where
    // _init() listens.
    for (rt::Clip* c : {&shujinBtn_, &kanshuBtn_, &btn1_, &myBoost_}) c->mouseChildren = false;
    getCoinMC_.gotoAndStop(1);
    getCoinMC_.visible = false;
    getCoinMC_.mouseEnabled = false;
    getCoinMC_.mouseChildren = false;
    // The balloon ends itself on its last frame.
    getCoinMC_.addFrameScript(getCoinMC_.totalFrames(), [this] {
        getCoinMC_.stop();
        getCoinMC_.visible = false;
    });
}

void FooterBar::_init() {
    save_.addObserver(*this);
    shujinTap_ = shujinBtn_.listen(rt::kClick, [this](rt::Event&) { onShujinTap(); });
    kanshuTap_ = kanshuBtn_.listen(rt::kClick, [this](rt::Event&) { onKanshuTap(); });
    btn1Tap_ = btn1_.listen(rt::kClick, [this](rt::Event&) { onBtn1Tap(); });
    boostTap_ = myBoost_.listen(rt::kClick, [this](rt::Event&) { onBoostTap(); });
    host_.popupHolder().addObserver(*this);
    host_.addDayNightObserver(*this);
    // Tells _remove() that the observer lists were joined and have to be left.
    initFlg = true;
}

void FooterBar::updateSAVE() {
    _reload();
    _reloadIncome();
}

void FooterBar::updateDayOrNight(bool) {
    _reload();
    _reloadIncome();
}

// A popup coming or going can change whether btn1 is lit, which _reload() settles at its end.
void FooterBar::update(ThreadCapture&) { _reload(); }

void FooterBar::_reload() {
    shujinTotal_ = save_.human();
    kanshuTotal_ = save_.kanshu_num();
    boost_ = HelpPop::boostPercent(save_.getProductBonus());
    boostText_.setText("+" + std::to_string(boost_) + "%");
    boostImg_.gotoAndStop("boostFrame");
    const bool night = host_.isNight();
    // The buttons are only darkened by day and still take clicks, so a tap can explain that it has
    // to wait for night.
    for (rt::Clip* b : {&shujinBtn_, &kanshuBtn_}) b->colorTransform = night ? normalTransform_ : darkTransform_;
    // onKanshuTap() reads this stored mode, so it goes by the last reload and not by the host's
    // present state.
    mode_ = night ? Mode::Night : Mode::Day;
    btn1_.gotoAndStop(night ? "extendFrame" : "skillFrame");
    _write();
    synchroButtons();
}

std::string FooterBar::fourDigits(int32_t count) {
    std::string digits = std::to_string(count);
    // Pads short counts only: 37 becomes "0037", while 12345 is written in full.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return digits;
}

void FooterBar::_write() {
    kanshuText_.setText(fourDigits(kanshuTotal_));
    shujinText_.setText(fourDigits(shujinTotal_));
    writeMoney();
}

// Rounded down so the bar never shows more than is held: 1999.7 reads as 1999. The "AAAA" stands
// for the amount in the field's text.
void FooterBar::writeMoney() { moneyReplace_.replace({{"AAAA", MyUtil::split3degitNumber(std::floor(save_.money()))}}); }

void FooterBar::_reloadIncome() {
    dailyIncomeMC_.gotoAndStop(1);
    // Income is rounded up, unlike the money: 100.2 a day shows as 101.
    incomeText_.setText("＋ \\" + MyUtil::split3degitNumber(std::ceil(save_.getProductByDay())) + "/日");
    payoutText_.setText("－ \\" + MyUtil::split3degitNumber(host_.getKyuryo()) + "/日");
}

bool FooterBar::showsItsMenu() const {
    const Menu_pop* menu = host_.menu_pop();
    // The menu has to be the popup in front and in building or training mode; the prisoner and
    // guard menus share the same popup but leave btn1 unlit.
    return menu && host_.popupHolder().getStatus() == menu && (menu->isExtendMode() || menu->isSkillMode());
}

void FooterBar::synchroButtons() { btn1In_.gotoAndStop(showsItsMenu() ? "onFrame" : "offFrame"); }

void FooterBar::mirroring(TimeKeeper& keeper) {
    // By night the call writes nothing; changes then arrive through updateSAVE().
    if (keeper.isNight()) return;
    writeMoney();
}

void FooterBar::playGetCoinMC(double value) {
    getCoinMC_.visible = true;
    // A second payment during the animation starts the balloon over with the new amount.
    getCoinMC_.gotoAndPlay(1);
    coinText_.setText("+\\" + MyUtil::split3degitNumber(value));
}

bool FooterBar::tutorialRefuses(const rt::DisplayObject& control) {
    Tutorial_pop* tutorial = host_.tutorial_pop();
    // Only a visible tutorial refuses, and only controls other than its target.
    return tutorial && tutorial->visible && !tutorial->checkTarget(&control);
}

void FooterBar::refuseByDay() {
    host_.setNotice(kNightOnly, kNoticeFrames);
    host_.call_notice();
    host_.sounds().cancelSE();
}

void FooterBar::onShujinTap() {
    // The tutorial is asked before the time of day, so a control it does not want stays silent
    // even by day.
    if (host_.isPause() || tutorialRefuses(shujinBtn_)) return;
    if (!host_.isNight()) {
        refuseByDay();
        return;
    }
    host_.call_shujinMenu();
    synchroButtons();
}

void FooterBar::onKanshuTap() {
    if (host_.isPause()) return;
    // Here the day notice comes before the tutorial check, so by day it appears whatever the
    // tutorial points at.
    if (mode_ == Mode::Day) {
        refuseByDay();
        return;
    }
    if (tutorialRefuses(kanshuBtn_)) return;
    host_.call_kanshuMenu();
    synchroButtons();
}

void FooterBar::onBtn1Tap() {
    // The guide asks for this tap to open the building menu: one opened already stays open.
    const bool menuShown = showsItsMenu();
    Tutorial_pop* tutorial = host_.tutorial_pop();
    const bool keepsMenu = tutorial && tutorial->visible && tutorial->awaits(btn1_) && menuShown;
    // Closing the menu this button opened is never refused: a dialog queued behind it would
    // otherwise wait for ever.
    if ((host_.isBusy() && !menuShown) || tutorialRefuses(btn1_)) return;
    if (host_.isNight()) {
        if (!keepsMenu) host_.call_extendMenu();
        // Also run when the menu was kept, so the button's lit frame matches it either way.
        synchroButtons();
        return;
    }
    if (host_.menuBackdropMoving()) return;
    if (host_.isPause()) {
        // A pause that something else made is not this button's to end, so the tap is dropped.
        // With its own pause, the second tap ends it and calls the training menu again.
        if (!extraPauseFlg) return;
        endExtraPause();
        host_.call_skillMenu();
        synchroButtons();
        return;
    }
    // Marks the coming pause as the bar's own; without it the next tap would be ignored and the
    // game would stay paused.
    extraPauseFlg = true;
    host_.pauseON();
    host_.call_skillMenu();
    synchroButtons();
}

void FooterBar::endExtraPause() {
    // Cleared before the pause ends, so a call to extraPauseReset() made in the course of
    // pauseOFF() finds nothing left to do.
    extraPauseFlg = false;
    host_.pauseOFF();
}

// The scene calls this while another popup takes the menu's place in front; asking for the
// training menu then would put the menu back in front, so only the pause ends.
void FooterBar::extraPauseReset() {
    if (!extraPauseFlg) return;
    endExtraPause();
    synchroButtons();
}

void FooterBar::onBoostTap() {
    if (host_.isPlayingChapters()) return;
    // Any visible tutorial blocks the help, even without a check of its target.
    if (Tutorial_pop* tutorial = host_.tutorial_pop(); tutorial && tutorial->visible) return;
    host_.sounds().clickSE();
    host_.call_help("Boost");
}

void FooterBar::_remove() {
    shujinTap_.remove();
    kanshuTap_.remove();
    btn1Tap_.remove();
    boostTap_.remove();
    // The taps are removed in any case, but the observers only after _init(). Clearing the flag
    // makes a second call skip them and lets _init() join again.
    if (!initFlg) return;
    initFlg = false;
    save_.deleteObserver(*this);
    host_.popupHolder().deleteObserver(*this);
    host_.removeDayNightObserver(*this);
}

}  // namespace zelko
