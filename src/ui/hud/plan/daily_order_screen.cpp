/*
 * Lets the player pick a food and a work for the day and reports the pair to the scene. _init()
 * binds the artwork, run() resets and opens the screen, and the end of the title clip starts the
 * reveal through startMC_end(). Taps store a choice in `myStatus_` and refresh the cards; deciding
 * then runs darken(), gather() and decided() in turn, with `tweening_` blocking taps meanwhile.
 * Deciding and cancelling both end in finalize(), which hands back only if the screen was open.
 * _remove() undoes the bindings and makes the screen unusable.
 */
#include "ui/hud/plan/daily_order_screen.h"

#include <cmath>
#include <string>

#include "app/util/decimal.h"
#include "app/assets/bit_map_masta.h"
#include "app/main/main.h"
#include "app/util/my_util.h"
#include "app/util/number_text.h"
#include "data/records/char_factory.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "data/tables/tables.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"
#include "scene/popup/thread_capture.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/services/tutorial_pop.h"

namespace zelko {

namespace {

constexpr int32_t kGuardKinds = 6;
constexpr const char* kMoney = "\\";
constexpr const char* kNoResult = "\\----------";

// A black tint of the given strength (0 none, 1 black).
void tintBlack(rt::DisplayObject& o, double strength) {
    // Starting from a fresh transform discards any earlier tint, so calls do not add up; a
    // strength of 0.9 leaves each colour at a tenth of its brightness.
    o.colorTransform = {};
    o.colorTransform.redMultiplier = o.colorTransform.greenMultiplier = o.colorTransform.blueMultiplier = 1 - strength;
}

// ceil(multiplier × 100), with a multiplier exact in decimal (1.15) kept at its own percentage.
int64_t incomePercent(double mag) { return static_cast<int64_t>(std::ceil(dropBinaryNoise(mag * 100))); }

// Tweens one numeric field of an object, such as `x`, towards `to`. Both lambdas keep a reference
// to the object, so it has to outlive the tween.
rt::TweenTrack track(rt::DisplayObject& o, double rt::DisplayObject::*field, double to) {
    return {[&o, field] { return o.*field; }, [&o, field](double v) { o.*field = v; }, to};
}

}  // namespace

DailyOrderScreen::DailyOrderScreen(DailyOrderHost& scene, Main& main)
    : scene_(&scene), main_(&main), art_(rt::AssetLibrary::instance().createClip("DailyOrder")) {
    name = "daily_order";
    art_->name = "art";
    art_->stop();
    addChild(art_);
    visible = false;
}

DailyOrderScreen::~DailyOrderScreen() = default;

void DailyOrderScreen::_init() {
    DailyOrderHost& scene = *scene_;
    Main& main = *main_;
    // A borrowed pointer: the state stays owned by `main` and has to exist before the screen is
    // initialised.
    save_ = main._save.get();
    if (!save_) throw rt::GameError("DailyOrder: _init before the game state");

    startMC_ = &artChild<rt::Clip>(*art_, "startMC");
    myMask_ = artChildPtr(*art_, "myMask");
    myContainer_ = &artChild<rt::Clip>(*art_, "myContainer");
    foodMC_ = &artChild<rt::Clip>(*myContainer_, "foodMC");
    workMC_ = &artChild<rt::Clip>(*myContainer_, "workMC");
    foodWaku_ = &artChild<rt::Clip>(*foodMC_, "selectwaku");
    workWaku_ = &artChild<rt::Clip>(*workMC_, "selectwaku");
    decide_btn_ = &artChild(*myContainer_, "decide_btn");
    x_btn_ = &artChild(*myContainer_, "x_btn");
    blacks_ = {&artChild(*myContainer_, "blackMC"), &artChild(*foodMC_, "blackMC"), &artChild(*workMC_, "blackMC")};
    num_txt_ = &artChild<rt::TextField>(*foodMC_, "num_txt");
    effect_tmp_ = &artChild<rt::TextField>(*foodMC_, "effect_tmp");
    base_txt_ = &artChild<rt::TextField>(*workMC_, "base_txt");
    result_txt_ = &artChild<rt::TextField>(*workMC_, "result_txt");

    // Only the container itself stops being a mouse target; its children, such as the two buttons,
    // still take clicks.
    myContainer_->mouseEnabled = false;
    for (rt::DisplayObject* black : blacks_)
        if (auto* c = dynamic_cast<rt::Container*>(black)) c->mouseChildren = false;
    for (rt::Clip* c : {myContainer_, foodMC_, workMC_}) c->stop();

    // The callback uses `scene_` and `decide_btn_`, so the status is created after both are set.
    myStatus_.emplace([this] { status_notify(); });
    for (int32_t i = 1; i <= kFoods; ++i) {
        auto& clip = artChild<rt::Clip>(*foodMC_, "food" + std::to_string(i));
        clip.stop();
        foods_.push_back(std::make_unique<DailyFoodBtn>(clip));
        foods_.back()->_init(i, main, *this);
        // The authored place is remembered because gather() moves the chosen card away from it.
        foodPos_.push_back({clip.x, clip.y});
    }
    for (int32_t i = 1; i <= kWorks; ++i) {
        auto& clip = artChild<rt::Clip>(*workMC_, "work" + std::to_string(i));
        clip.stop();
        works_.push_back(std::make_unique<DailyWorkBtn>(clip));
        works_.back()->_init(i, main, *this);
        workPos_.push_back({clip.x, clip.y});
    }
    myCapture(&scene.popupHolder());
    listeners_.push_back(x_btn_->listen(rt::kClick, [this](rt::Event&) { onCancelClick(); }));
    listeners_.push_back(decide_btn_->listen(rt::kClick, [this](rt::Event&) { onDecideClick(); }));

    // The selection frames: a still first frame that hides itself, and a glow loop.
    for (rt::Clip* waku : {foodWaku_, workWaku_}) {
        waku->addFrameScript(1, [waku] {
            waku->visible = false;
            waku->mouseEnabled = false;
            waku->mouseChildren = false;
        });
        // Once started at "loopF" the glow repeats without end; run() and decided() leave the loop
        // by going back to frame 1.
        waku->addFrameScript(waku->totalFrames(), [waku] { waku->gotoAndPlay("loopF"); });
        waku->gotoAndStop(1);
    }
    startMC_->addFrameScript(kTitleFrames, [this] {
        startMC_->stop();
        startMC_end();
    });
    startMC_->visible = false;
    startMC_->stop();
    // The mask serves only the reveal, so it is taken off when the reveal ends, before the "ORDER"
    // tutorial is tried.
    art_->addFrameScript(kRevealFrames, [this] {
        art_->stop();
        myContainer_->setMask(nullptr);
        Tutorial_pop* tutorial = scene_->tutorial_pop();
        if (tutorial && tutorial->setMasta("ORDER")) tutorial->run();
    });
    myMask_->visible = false;
}

void DailyOrderScreen::run() {
    if (!scene_) throw rt::GameError("DailyOrder: run before _init");
    // Tweens left from an earlier opening are killed first, or they would keep writing over the
    // alphas, tints and positions reset below.
    stopDecide();
    foodWaku_->visible = workWaku_->visible = false;
    decide_btn_->alpha = 0.5;
    for (rt::DisplayObject* black : blacks_) {
        black->visible = false;
        black->alpha = 0;
    }
    // The last decision left the unchosen cards black and the chosen ones at 0, 0, so each card
    // gets back its plain colours and its authored place.
    for (int32_t i = 0; i < kFoods; ++i) {
        rt::Clip& c = foods_[i]->clip();
        c.colorTransform = {};
        c.x = foodPos_[i].x;
        c.y = foodPos_[i].y;
    }
    for (int32_t i = 0; i < kWorks; ++i) {
        rt::Clip& c = works_[i]->clip();
        c.colorTransform = {};
        c.x = workPos_[i].x;
        c.y = workPos_[i].y;
    }
    foodWaku_->gotoAndStop(1);
    workWaku_->gotoAndStop(1);
    // The choice is cleared before work_reload() reads it, so the risks open as "---%" and the
    // result as dashes.
    myStatus_->_reset();

    // Costs come first, since food_reload() asks affordable(), which reads them.
    calc_cost();
    food_reload();
    work_reload();

    x = y = 0;
    visible = true;
    open_ = true;
    myContainer_->setMask(nullptr);
    // The cards stay hidden while the title plays; startMC_end() shows them.
    myContainer_->visible = false;
    art_->stop();

    main_->sound->setMainSound(98);
    main_->sound->planSE();
    startMC_->visible = true;
    startMC_->gotoAndPlay(1);
}

void DailyOrderScreen::startMC_end() {
    startMC_->visible = false;
    startMC_->stop();
    main_->sound->seStop();
    main_->sound->setMainSound(Main::SOUND_NO_PLAN);
    // The mask goes on before the container becomes visible, so the cards do not show whole ahead
    // of the reveal.
    myContainer_->setMask(myMask_);
    myContainer_->visible = true;
    art_->gotoAndPlay(1);
}

void DailyOrderScreen::finalize() {
    // close() clears `open_`, so the old value is saved first. A second finalize() then finds it
    // false and does not end the holder's thread again.
    const bool wasOpen = open_;
    close();
    if (wasOpen && _myCapture) _myCapture->threadEnd();
}

// The cancel path from any state, a closed screen too; only an open one hands back. Torn
// down, it does nothing.
void DailyOrderScreen::shutdown() {
    if (!scene_) return;
    main_->sound->seStop();
    main_->sound->setMainSound(Main::SOUND_NO_NIGHT);
    // The scene hears of the cancel before finalize() gives control back to the popup holder.
    scene_->cancel_DailyOrder();
    finalize();
}

void DailyOrderScreen::close() {
    open_ = false;
    visible = false;
    stopDecide();
    // Before _init() the parts are not bound, so there are no clips to reset.
    if (!art_ || !startMC_) return;
    startMC_->stop();
    startMC_->visible = false;
    art_->stop();
    myContainer_->setMask(nullptr);
}

void DailyOrderScreen::_remove() {
    // close() kills the running tweens first: their callbacks index the card lists, which are
    // emptied below.
    close();
    listeners_.clear();
    for (auto& f : foods_) f->_remove();
    for (auto& w : works_) w->_remove();
    foods_.clear();
    works_.clear();
    foodPos_.clear();
    workPos_.clear();
    myStatus_.reset();
    myCapture(nullptr);
    // A null scene marks the screen as torn down: shutdown() then returns at once and run()
    // throws.
    scene_ = nullptr;
}

// Entry i - 1 holds the price of food i for the full headcount. The cast comes before the
// multiplication, so 50,000 times 50,000 does not overflow 32 bits.
void DailyOrderScreen::calc_cost() {
    for (int32_t i = 1; i <= kFoods; ++i)
        all_cost_[i - 1] = static_cast<int64_t>(ObjectFactory::getFoodMasta(i)->getCost()) * save_->human();
}

// The money left after the salaries has to cover the price, an exact match included: with 1000 in
// hand and salaries of 300, a food for 700 passes and one for 701 does not. calc_cost() and the
// salary sum in food_reload() must have run before.
bool DailyOrderScreen::affordable(int32_t food) const {
    return static_cast<double>(all_cost_[food - 1]) <= save_->money() - static_cast<double>(totalSalary_);
}

void DailyOrderScreen::food_reload() {
    // The sum is rebuilt ahead of the cards because affordable() reads it in the loop below. Guard
    // kinds with none held, or without a record, add nothing.
    totalSalary_ = 0;
    for (int32_t kind = 1; kind <= kGuardKinds; ++kind) {
        const int32_t held = save_->haveKanshu(kind);
        if (held <= 0) continue;
        if (auto row = CharFactory::getKanshuNouryokuMasta(kind)) totalSalary_ += static_cast<int64_t>(held) * row->getCost();
    }
    // The headcount and cost on display stop at kShownPrisonersMax, while affordable() works with
    // the full headcount.
    const int32_t shown = std::min(save_->human(), kShownPrisonersMax);
    for (int32_t i = 1; i <= kFoods; ++i) {
        DailyFoodBtn& card = *foods_[i - 1];
        const auto food = ObjectFactory::getFoodMasta(i);
        card.setPicture(BitMapMasta::getInstance().getFoodImg(i));
        card.cost_txt.setText(kMoney + MyUtil::split3degitNumber(static_cast<double>(food->getCost()) * shown));
        const double decrease = food->getDecrease();
        card.val_txt.setText(decrease != 0 ? numberToText(decrease) + "%" : "-0%");
        card.name_txt.setText(food->getName());
        if (save_->myLv() >= food->getUnlockLv()) {
            card.unlockMC.visible = false;
            card.lessMC.visible = !affordable(i);
        } else {
            card.unlockMC.visible = true;
            // Works on a copy, so the template keeps its "AA" for the next card. A locked card
            // shows the level it needs and hides the money mark, whatever its price.
            std::string condition = effect_tmp_->htmlText();
            if (auto at = condition.find("AA"); at != std::string::npos)
                condition.replace(at, 2, std::to_string(food->getUnlockLv()));
            card.jouken_txt.setHtmlText(condition);
            card.lessMC.visible = false;
        }
    }
    num_txt_->setText(std::to_string(shown));
}

void DailyOrderScreen::work_reload() {
    const int32_t product = save_->getProductByDay();
    base_txt_->setText(kMoney + MyUtil::split3degitNumber(product));
    const int32_t food = myStatus_->foodNo();
    const int32_t work = myStatus_->workNo();
    for (int32_t i = 1; i <= kWorks; ++i) {
        DailyWorkBtn& card = *works_[i - 1];
        const auto row = ObjectFactory::getWorkMasta(i, save_->getFactoriesLvByNo(i));
        if (!row) continue;
        card.name_txt.setText(row->getName());
        // In binary, 1.1 times 100 comes out slightly above 110, and rounding up alone would give
        // 111; with the noise dropped first the card shows "×110%".
        card.income_txt.setText("×" + std::to_string(incomePercent(row->getMag())) + "%");
        // The risk depends on food and work together, so it waits for a food. Each card then shows
        // the risk its own work would have with that food, chosen or not.
        if (food == 0) {
            card.risk_txt.setText("---%");
        } else {
            const double decrease = ObjectFactory::getFoodMasta(food)->getDecrease();
            const int32_t percent = Tables::getBoudouPercent(
                static_cast<int32_t>(decrease), row->getRiskMag(), save_->getStressBase(),
                save_->getSkillBoudouDecrease(), scene_->isCapacityOverflow());
            card.risk_txt.setText(std::to_string(percent) + "%");
        }
    }
    const auto chosen = work != 0 ? ObjectFactory::getWorkMasta(work, save_->getFactoriesLvByNo(work)) : nullptr;
    // The result uses the exact multiplier, not the rounded percent on the card, and rounds down:
    // 1005 times 1.5 is 1507.5 and shows as 1507.
    result_txt_->setText(chosen ? kMoney + MyUtil::split3degitNumber(std::floor(product * chosen->getMag())) : kNoResult);
}

void DailyOrderScreen::pushFoodBtn(DailyFoodBtn& card) {
    if (tweening_) return;
    const int32_t no = card.myNo();
    // The level is checked before the tutorial is told, so a tap on a locked food is not reported
    // to it.
    if (save_->myLv() < ObjectFactory::getFoodMasta(no)->getUnlockLv()) {
        main_->sound->cancelSE();
        return;
    }
    // Reported before the money check, so a food refused for its price has still been announced.
    // If the food is not the expected target, a work chosen earlier is put forward instead.
    if (Tutorial_pop* tutorial = scene_->tutorial_pop()) {
        // The tutorial is told, but never refuses a food.
        if (!tutorial->checkTarget(&card.clip()) && myStatus_->workNo() != 0)
            tutorial->checkTarget(&works_[myStatus_->workNo() - 1]->clip());
    }
    if (!affordable(no)) {
        main_->sound->cancelSE();
        return;
    }
    // The number is stored before the reloads, since work_reload() takes the food from the status
    // to work out the risks.
    myStatus_->setFoodNo(no);
    foodWaku_->x = card.clip().x;
    foodWaku_->y = card.clip().y;
    foodWaku_->visible = true;
    food_reload();
    work_reload();
}

void DailyOrderScreen::pushWorkBtn(DailyWorkBtn& card) {
    if (tweening_) return;
    // Unlike with a food, the tutorial can refuse a work, and the earlier choice then stays.
    if (Tutorial_pop* tutorial = scene_->tutorial_pop(); tutorial && !tutorial->checkTarget(&card.clip())) return;
    myStatus_->setWorkNo(card.myNo());
    workWaku_->x = card.clip().x;
    workWaku_->y = card.clip().y;
    workWaku_->visible = true;
    food_reload();
    work_reload();
}

void DailyOrderScreen::status_notify() {
    // A lit button is unlit, given its new alpha and lit again, so the alpha does not change here
    // under an active highlight.
    const bool lit = scene_->brighting_target() == decide_btn_;
    if (lit) scene_->lighting_stop();
    decide_btn_->alpha = myStatus_->isReady() ? 1 : 0.5;
    if (lit) scene_->target_lighting(*decide_btn_);
}

void DailyOrderScreen::onDecideClick() {
    // The lookups below subtract 1 from both numbers, so a missing choice of 0 must not get past
    // this point.
    if (!myStatus_->isReady()) {
        main_->sound->cancelSE();
        return;
    }
    if (tweening_) return;
    if (Tutorial_pop* tutorial = scene_->tutorial_pop()) tutorial->checkTarget(decide_btn_);
    main_->sound->clickSE();

    rt::Clip& food = foods_[myStatus_->foodNo() - 1]->clip();
    rt::Clip& work = works_[myStatus_->workNo() - 1]->clip();
    // Each chosen card goes to the top of its group and its selection frame then above it, so both
    // also lie over the group's black overlay and stay visible as it darkens.
    foodMC_->setChildIndex(&food, foodMC_->numChildren() - 1);
    foodMC_->setChildIndex(foodWaku_, foodMC_->numChildren() - 1);
    workMC_->setChildIndex(&work, workMC_->numChildren() - 1);
    workMC_->setChildIndex(workWaku_, workMC_->numChildren() - 1);
    for (rt::DisplayObject* black : blacks_) black->visible = true;
    // Set before the first tween starts; from here until decided() or stopDecide(), taps on cards
    // and both buttons have no effect on the plan.
    tweening_ = true;
    darken();
}

void DailyOrderScreen::darken() {
    rt::TweenSpec spec;
    spec.durationMs = kDarkenMs;
    // These tracks have no getter to read a start from, so they carry it themselves: 0 for the
    // overlays, 0.9 for the cards.
    for (rt::DisplayObject* black : blacks_) spec.tracks.push_back({nullptr, [black](double a) { black->alpha = a; }, 1, true, 0});
    auto darkenCard = [&spec](rt::DisplayObject& card) {
        // An unchosen card jumps to 0.9 at once, and only the rest of the way to full black is
        // tweened.
        tintBlack(card, 0.9);
        spec.tracks.push_back({nullptr, [&card](double s) { tintBlack(card, s); }, 1, true, 0.9});
    };
    for (auto& f : foods_)
        if (f->myNo() != myStatus_->foodNo()) darkenCard(f->clip());
    for (auto& w : works_)
        if (w->myNo() != myStatus_->workNo()) darkenCard(w->clip());
    spec.onComplete = [this] { gather(); };
    // The callback captures a plain `this`, so the tween is also given a weak reference to the
    // screen as its owner.
    spec.owner = weak_from_this();
    spec.owned = true;
    // The id is kept so that stopDecide() can kill the tween if the screen closes midway.
    blackTween_.push_back(rt::Runtime::current().tweens().start(std::move(spec)));
}

void DailyOrderScreen::gather() {
    rt::TweenSpec spec;
    spec.durationMs = kGatherMs;
    spec.ease = rt::easingByName("quintOut");
    // Each selection frame travels with its card, both to 0, 0 of their own group.
    rt::DisplayObject* const moving[] = {foodWaku_, &foods_[myStatus_->foodNo() - 1]->clip(), workWaku_,
                                         &works_[myStatus_->workNo() - 1]->clip()};
    for (rt::DisplayObject* o : moving) {
        spec.tracks.push_back(track(*o, &rt::DisplayObject::x, 0));
        spec.tracks.push_back(track(*o, &rt::DisplayObject::y, 0));
    }
    spec.onComplete = [this] { decided(); };
    spec.owner = weak_from_this();
    spec.owned = true;
    foodWaku_->gotoAndPlay("loopF");
    workWaku_->gotoAndPlay("loopF");
    rt::Tweens& tweens = rt::Runtime::current().tweens();
    blackTween_.push_back(tweens.start(std::move(spec)));

    // A tween without tracks serves as a timer: the order sound comes kOrderSoundMs after the
    // gathering starts, and its id is stored too so that closing early can cancel it.
    rt::TweenSpec sound;
    sound.delayMs = kOrderSoundMs;
    sound.onComplete = [this] { main_->sound->orderSE(); };
    sound.owner = weak_from_this();
    sound.owned = true;
    blackTween_.push_back(tweens.start(std::move(sound)));
}

void DailyOrderScreen::decided() {
    blackTween_.clear();
    // Cleared before the scene is told, because decideDailyPlan() can call back into finalize().
    // If it does, the screen is already closed and the finalize() at the end hands nothing back
    // twice.
    tweening_ = false;
    foodWaku_->gotoAndStop(1);
    workWaku_->gotoAndStop(1);
    scene_->decideDailyPlan(myStatus_->foodNo(), myStatus_->workNo());
    // The day start finalizes the popup in front; a scene that did not leaves it to us.
    finalize();
}

void DailyOrderScreen::stopDecide() {
    for (rt::Tweens::Id id : blackTween_) rt::Runtime::current().tweens().kill(id);
    blackTween_.clear();
    tweening_ = false;
}

void DailyOrderScreen::onCancelClick() {
    // The running decide animation ends in the day start; a cancel may not come before it.
    if (tweening_) return;
    // The tutorial is only hidden here, and the highlight is lifted while the screen is still
    // open.
    if (Tutorial_pop* tutorial = scene_->tutorial_pop(); tutorial && tutorial->visible) tutorial->visible = false;
    scene_->lighting_stop();
    main_->sound->cancelSE();
    shutdown();
}

}  // namespace zelko
