/*
 * Presents the day's balance as a timed reveal and then hands back. run takes the result from the
 * scene, writes the texts while the pieces are hidden and starts the body clip, whose frame
 * scripts show the pieces, play the sounds, start the ad and stamp the rank. saveInterFlg, set at
 * opening, decides whether finalize ends the popup or first gives way to the save overlay. _init
 * must come before run, since it finds the clips and attaches the scripts.
 */
#include "ui/dialogs/result/result_pop.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "app/main/main.h"
#include "app/util/my_util.h"
#include "app/util/utility.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/base/trace.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "scene/popup/thread_capture.h"
#include "services/ads/ad.h"
#include "services/online/my_tweet.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/info/help_pop.h"
#include "ui/dialogs/info/share_text.h"

namespace zelko {

namespace {

// Every figure, box and button that the reveal shows, hidden at each opening.
constexpr const char* kRevealed[] = {"incomeMC", "payoutMC", "detailMC",  "expMC",    "totalMC",   "_box",
                                     "_box2",    "_box3",    "_box6",     "shousaiBox", "rankupMC", "rankdownMC",
                                     "tw_btn",   "rectangleBox"};

// The escape yields a single backslash before the grouped digits: 1234 becomes "\1,234".
std::string yen(double amount) { return "\\" + MyUtil::split3degitNumber(amount); }

// "(85%)": a rate as a whole percentage; a rate exact in decimal keeps its value.
std::string rate(double fraction) { return "(" + std::to_string(HelpPop::boostPercent(fraction)) + "%)"; }

}  // namespace

ResultPop::ResultPop() : art_(rt::AssetLibrary::instance().createClip("Result_pop")) {
    name = "result_pop";
    art_->name = "art";
    addChild(art_);
    visible = false;
}

ResultPop::~ResultPop() = default;

void ResultPop::_init(Main& main, ResultHost& scene) {
    main_ = &main;
    scene_ = &scene;
    visible = false;
    animation_ = &artChild<rt::Clip>(*art_, "_animation");
    closeBtn_ = &artChild<rt::Clip>(*art_, "close_btn");
    rankupMC_ = &artChild<rt::Clip>(*animation_, "rankupMC");
    rankdownMC_ = &artChild<rt::Clip>(*animation_, "rankdownMC");
    for (rt::Clip* c : {art_.get(), animation_, closeBtn_, rankupMC_, rankdownMC_}) c->stop();
    // Each stamp rests on its last frame once played.
    for (rt::Clip* c : {rankupMC_, rankdownMC_}) c->addFrameScript(c->totalFrames(), [c] { c->stop(); });

    listeners_.push_back(closeBtn_->listen(rt::kClick, [this](rt::Event&) { onClose(); }));
    listeners_.push_back(piece("tw_btn").listen(rt::kClick, [this](rt::Event&) { onTweet(); }));
    scene.popupHolder().addObserver(*this);
    myCapture(&scene.popupHolder());

    // Maps frames of the body clip to reveal steps. They are attached once and run again at each
    // opening, when run restarts the clip at frame 1.
    const std::pair<int, std::function<void()>> reveal[] = {
        {kFrameAdBox, [this] { viewCheckRectangleBox(); }},
        {kFrameAdStart, [this] { openRectangleBox(); }},
        {kFrameBox3, [this] { show({"_box3"}); }},
        {kFrameIncome, [this] { show({"shousaiBox", "incomeMC"}); }},
        {kFramePayout, [this] { numberSE(); }},
        {kFrameBox, [this] { show({"_box"}); }},
        {kFrameExp, [this] { show({"expMC"}); }},
        {kFrameBox2, [this] { show({"_box2"}); }},
        {kFrameTotal,
         [this] {
             finishSE();
             call_rankupMC();
         }},
        {kFrameFinish, [this] { onAnimationFinish(); }},
    };
    for (const auto& [frame, step] : reveal) animation_->addFrameScript(frame, step);
}

void ResultPop::ad_reload() { rectangleAd()._reload(); }

void ResultPop::run() {
    if (!scene_) throw rt::GameError("Result_pop: run before _init");
    // Kept before the sound is switched, so finalize can restore what was playing.
    beforeSoundFlg = main_->sound->mainSoundFlg;
    main_->sound->setMainSound(Main::SOUND_NO_RESULT);
    resultData = scene_->getResultData();
    // True means finalize can end the popup directly; false means it waits for the overlay. The
    // close button shows frame 1 or 2 to match.
    saveInterFlg = !scene_->sinsaCheck();
    closeBtn_->gotoAndStop(saveInterFlg ? 1 : 2);
    closing_ = false;
    set_Ad();
    hideAll();
    writeData();
    x = y = 0;
    visible = true;
    // Started only after the pieces are hidden and the texts written, so that no step shows an old
    // figure or is undone by hideAll.
    animation_->gotoAndPlay(1);
    rankupMC_->gotoAndStop(1);
    rankdownMC_->gotoAndStop(1);
    // hideAll has just hidden this box; it is shown again from the start when the ad is due.
    piece("rectangleBox").visible = !saveInterFlg;
}

void ResultPop::hideAll() {
    for (const char* p : kRevealed) piece(p).visible = false;
    closeBtn_->visible = false;
    alpha = 1;
}

void ResultPop::writeData() {
    const ResultData& r = *resultData;
    // Coins count as income: 5000 earned, 300 in coins and 4800 paid out give 500.
    total = r.getInCome() + r.getCoinsValue() - r.getPayOut();
    SAVEDATA& save = *main_->_save;
    // Must be compared before the new total is stored, or the two would always be equal. An equal
    // total counts as a rise: 500 after 500 gets the rank-up stamp.
    rankupFlg = total >= save.getLastHistory();
    // The mission check after the result reads it, so it is stored before any close.
    save.setLastHistory(total);

    // Without a work record for this number and level, the rate is written from 0.
    const auto work = ObjectFactory::getWorkMasta(r.getWorkNo(), save.getFactoriesLvByNo(r.getWorkNo()));
    const auto text = [this](const char* path, const std::string& t) {
        artChild<rt::TextField>(*animation_, path).setText(t);
    };
    text("incomeMC.income_txt", yen(r.getInCome()));
    text("incomeMC.work_per_txt", rate(work ? work->getMag() : 0));
    text("incomeMC.base_product_txt", yen(r.getBaseProduct()));
    text("incomeMC.bonus_per_txt", rate(save.getProductBonus()));
    text("incomeMC.bonus_product_txt", yen(r.getBonusProduct()));
    text("incomeMC.coin_txt", yen(r.getCoinsValue()));
    text("incomeMC.maisu_txt", "×" + std::to_string(r.getCoinMaisu()) + "枚");
    text("payoutMC.payout_txt", yen(r.getPayOut()));
    text("detailMC.food_txt", yen(r.getShokuhi()));
    text("detailMC.salary_txt", yen(r.getKyuryo()));
    text("expMC.exp_txt", "+" + std::to_string(r.getExp()));
    // White only above zero; a total of exactly 0 is drawn red like a loss.
    artChild<rt::TextField>(*animation_, "totalMC.total_txt")
        .setHtmlText(Utility::getColorHtmlText(yen(total), total > 0 ? "#FFFFFF" : "#FF0000"));
}

// Asks the scene again, so the box follows its answer at this frame and not the one taken at
// opening.
void ResultPop::viewCheckRectangleBox() {
    piece("rectangleBox").visible = scene_->sinsaCheck();
    show({"_box6"});
}

void ResultPop::openRectangleBox() {
    if (scene_->sinsaCheck()) {
        start_Ad();
        // The button is still hidden at this frame, so the player does not see it move.
        closeBtn_->y = kCloseYWithAd;
    } else {
        closeBtn_->y = kCloseYWithoutAd;
        piece("rectangleBox").visible = false;
    }
}

void ResultPop::numberSE() {
    show({"payoutMC", "detailMC"});
    main_->sound->resultSE(2);
}

void ResultPop::finishSE() {
    show({"expMC", "totalMC", "tw_btn"});
    main_->sound->resultSE(3);
}

// Uses the verdict writeData reached at opening. The chosen stamp plays once and is held by the
// script on its last frame; the other stays hidden.
void ResultPop::call_rankupMC() {
    rt::Clip& stamp = rankupFlg ? *rankupMC_ : *rankdownMC_;
    if (rankupFlg) main_->sound->rankupSE();
    else main_->sound->downSE();
    stamp.visible = true;
    stamp.gotoAndPlay(1);
}

// Stopping keeps the clip from running on and repeating its steps. The close button appears only
// now, so the player cannot close during the reveal.
void ResultPop::onAnimationFinish() {
    animation_->stop();
    closeBtn_->visible = true;
}

// closing_ makes further taps harmless during the fade, whose end calls finalize. The interstitial
// is requested as soon as the fade has started, and only when no overlay follows.
void ResultPop::onClose() {
    if (closing_) return;
    closing_ = true;
    stop_Ad();
    fade_.fadeOut([this] { finalize(); });
    if (saveInterFlg) scene_->interLoadPlay();
}

// With saveInterFlg false this only opens the overlay; the sound, the scene and the popup holder
// wait. close_interAd then sets the flag and calls again, and that pass runs to the end.
void ResultPop::finalize() {
    if (!saveInterFlg) {
        scene_->houchiPopStart(3);
        return;
    }
    // The sound is restored and the dialog closed before the scene is told; handing back to the
    // holder comes last.
    main_->sound->setMainSound(beforeSoundFlg);
    close();
    scene_->notify_endResult();
    if (_myCapture) _myCapture->threadEnd();
}

void ResultPop::close_interAd() {
    saveInterFlg = true;
    finalize();
}

void ResultPop::onTweet() {
    if (closing_) return;
    main_->sound->clickSE();
    // A total of 500 reads "今日の収支は500円の黒字でした。"; zero also counts as a surplus.
    const std::string body = "今日の収支は" + MyUtil::split3degitNumber(total) + "円の" +
                             (total >= 0 ? "黒字でした。" : "赤字でした。");
    try {
        if (main_->myTW) main_->myTW->_tw(shareText(body, *main_));
    } catch (const std::exception& e) {
        rt::trace(std::string("Result_pop: share failed: ") + e.what());
    }
    main_->sound->clickSE();
}

// Shared by finalize and shutdown. It tells neither the scene nor the holder, and it stops a fade
// or reveal still under way.
void ResultPop::close() {
    visible = false;
    x = y = 0;
    fade_.stop();
    animation_->stop();
    stop_Ad();
}

void ResultPop::_remove() {
    listeners_.clear();
    if (scene_) scene_->popupHolder().deleteObserver(*this);
}

// The marker clip in the art sets the ad's place and size; its position is converted to stage
// coordinates first.
void ResultPop::set_Ad() {
    rt::DisplayObject& marker = piece("_rect");
    const rt::Point at = MyUtil::localToStage(marker);
    rectangleAd()._set(at.x, at.y, marker.width(), marker.height());
}

void ResultPop::start_Ad() { rectangleAd()._start(); }
void ResultPop::stop_Ad() { rectangleAd()._stop(); }

// Throws when the ad object is absent. run and close both come through here, so it must exist
// before the popup opens.
Ad& ResultPop::rectangleAd() const {
    if (!main_ || !main_->ad_450_375) throw rt::GameError("Result_pop: no rectangle ad");
    return *main_->ad_450_375;
}

rt::DisplayObject& ResultPop::piece(const char* path) const { return artChild(*animation_, path); }

// Only turns pieces on; hideAll hides them again at the next opening.
void ResultPop::show(std::initializer_list<const char*> paths) const {
    for (const char* p : paths) piece(p).visible = true;
}

}  // namespace zelko
