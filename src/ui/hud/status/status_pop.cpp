/*
 * Shows one room or unique facility from a status sheet and carries out its rank-up or, for a
 * room, its demolition. A load fills the sheet and the texts and sets the ready flag; run uses
 * that flag up, so each opening needs its own load first. The buttons act on the sheet loaded
 * last. A completed action goes through the scene for sound, payment and effects and ends in
 * finalize, while a refused rank-up leaves the dialog open with a timed notice.
 */
#include "ui/hud/status/status_pop.h"

#include <algorithm>

#include "app/ui/art_child.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "data/unlocks/unlock_status_manager.h"
#include "field/objects/object_container.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "scene/popup/thread_capture.h"
#include "ui/dialogs/services/extended_pop.h"
#include "ui/hud/buying/ex_check_box.h"
#include "ui/hud/menu/panel_text.h"
#include "ui/hud/status/status_host.h"

namespace zelko {

using namespace panel_text;

StatusPop::StatusPop(StatusHost& scene)
    : scene_(&scene),
      art_(rt::AssetLibrary::instance().createClip(kLinkage)),
      dialog_(artChild<rt::Clip>(*art_, "_dialog")),
      rankClip_(artChild<rt::Clip>(dialog_, "LvAnimation")),
      stressIcon_(artChild<rt::Clip>(dialog_, "stressIcon")),
      bonusIcon_(artChild<rt::Clip>(dialog_, "bonusIcon")),
      rankup_btn(artChild(dialog_, "rankup_btn")),
      vanish_btn(artChild(dialog_, "vanish_btn")),
      destruct_d(artChild<rt::Clip>(*art_, "destruct_d")) {
    name = "status_pop";
    art_->name = "art";
    addChild(art_);
    visible = false;
    rankClip_.stop();
    rt::Clip* rank = &rankClip_;
    // Stops the clip on its last frame, so the replay started by refuse runs once instead of
    // looping.
    rankClip_.addFrameScript(rankClip_.totalFrames(), [rank] { rank->stop(); });
    stressIcon_.gotoAndStop("stressFrame");
    bonusIcon_.gotoAndStop("boostFrame");
    // These fields only supply patterns to fillTemplate in write; the filled text appears in other
    // fields.
    for (const char* tmp : {"lv_tmp", "cost_tmp", "boost_tmp"}) text(tmp).visible = false;
}

StatusPop::~StatusPop() = default;

void StatusPop::_init() {
    StatusHost& scene = *scene_;
    // The shift is relative to the current position, so this must run only once.
    dialog_.y -= scene.tallShift();
    taps_.push_back(rankup_btn.listen(rt::kRelease, [this](rt::Event&) { onRankUp(); }));
    taps_.push_back(vanish_btn.listen(rt::kRelease, [this](rt::Event&) { onVanish(); }));
    taps_.push_back(artChild(destruct_d, "yes_btn").listen(rt::kClick, [this](rt::Event&) { destructOK(); }));
    taps_.push_back(artChild(destruct_d, "no_btn").listen(rt::kClick, [this](rt::Event&) { destructNO(); }));
    destruct_d.visible = false;
    scene.popupHolder().addObserver(*this);
    myCapture(&scene.popupHolder());
}

void StatusPop::loadObject(ObjectContainer& slot) {
    // Cleared first, so a load that finds no sheet leaves run failing instead of showing old data.
    isReady_ = false;
    const int32_t rank = slot.getLv();
    sheet_ = StatusSheet::ofRoom(slot.getMyClass(), rank);
    if (!sheet_) return;
    // Held weakly: the dialog does not keep the slot alive, and the actions check that it still
    // exists.
    targetObj_ = std::static_pointer_cast<ObjectContainer>(slot.ptr());
    scene_->preview_stop();
    auto next = ObjectFactory::getClassMasta(sheet_->classKey, rank + 1);
    // Without a row for the next rank the current one is previewed: at rank 5 with no rank 6, the
    // values of rank 5.
    if (!next) next = ObjectFactory::getClassMasta(sheet_->classKey, rank);
    for (const MastaObjectData* value : {&next->getMerit(), &next->getStress(), &next->getCapacity()}) scene_->preview(*value);
    write();
    isReady_ = true;
}

void StatusPop::loadUnique(const UniqueID& id) {
    isReady_ = false;
    const std::string key = StatusSheet::uniqueClassOf(id.getUniqueID());
    // Drops the slot of an earlier room, so no demolition can reach it while a unique facility is
    // shown.
    targetObj_.reset();
    sheet_ = key.empty() ? std::nullopt : StatusSheet::ofUnique(key, scene_->saveData());
    if (!sheet_) return;
    write();
    isReady_ = true;
}

void StatusPop::write() {
    const StatusSheet& s = *sheet_;
    text("name_txt").setText(s.name);
    text("detail_txt").setText(s.detail);
    fillTemplate(text("lv_tmp"), std::to_string(s.rank), artChild<rt::TextField>(rankClip_, "_in.lv_txt"));
    if (s.unique)
        text("cost_txt").setText("\\" + s.price());
    else
        fillTemplate(text("cost_tmp"), s.price(), text("cost_txt"));

    stressIcon_.gotoAndStop(s.stressIconFrame);
    bonusIcon_.gotoAndStop(s.bonusIconFrame);
    text("bonus_detail_txt").setText(s.bonusLabel);
    text("now_stress_txt").setText(s.nowStress);
    text("now_capacity_txt").setText(s.nowCapacity);
    text("now_bonus_txt").setText(s.nowBonus);
    text("add_capacity_txt").setText(s.addCapacity);
    text("add_stress_txt").setText(s.addStress);
    text("add_boost_txt").setText(s.addBoost);
    text("next_capacity_txt").setText(s.nextCapacity);
    setColoured(text("next_stress_txt"), s.hasNext ? s.nextStressColor : WHITE, s.nextStress);
    if (s.nextBonusTemplated)
        fillTemplate(text("boost_tmp"), s.nextBonus, text("next_bonus_txt"));
    else
        text("next_bonus_txt").setText(s.nextBonus);

    // Darkens at the final rank, not at the current limit. With a limit of 3 and a maximum of 5,
    // rank 3 stays bright and a tap explains the refusal.
    const bool top = s.rank >= UnlockStatusManager::getInstance().getMaxLv(s.classKey);
    rankup_btn.colorTransform = top ? ExCheckBox::dark_tr() : rt::ColorTransform{};
}

void StatusPop::run() {
    if (!isReady_) throw rt::GameError(kNotLoaded);
    isReady_ = false;
    vanish_btn.visible = !sheet_->unique;
    destruct_d.visible = false;
    x = y = 0;
    visible = true;
    // A limit of 0 is shown as rank 1. The frame count 0 keeps the notice up until it is closed.
    const int32_t limit = std::max(1, UnlockStatusManager::getInstance().getLimitLv(sheet_->classKey));
    notice("ランク" + std::to_string(limit) + "まで強化できます", 0);
}

void StatusPop::onRankUp() {
    if (!sheet_ || !visible) return;
    const StatusSheet& s = *sheet_;
    const auto& unlocks = UnlockStatusManager::getInstance();
    // Two bounds apply: the limit unlocked so far and the final maximum. At rank 3 with limit 3,
    // maximum 5 and a next rank, the notice names the level that unlocks it; at rank 5 it says the
    // top is reached.
    if (s.rank >= unlocks.getLimitLv(s.classKey) || !s.hasNext) {
        refuse(s.rank >= unlocks.getMaxLv(s.classKey) || !s.hasNext
                   ? std::string(kTopRank)
                   : "刑務所レベル" + std::to_string(s.nextKaihouLv) + "で解放されます");
        return;
    }
    // A cost equal to the money held is accepted.
    if (s.cost > scene_->saveData().money()) {
        refuse(kNoMoney);
        return;
    }
    ObjectContainer* slot = targetObj();
    // Checked before paying, so a vanished slot costs nothing.
    if (!s.unique && !slot) return;
    scene_->playSE("rankupSound");
    scene_->payMoney(s.cost);
    scene_->addUseMoney(s.cost);
    const std::string key = s.classKey;
    const int32_t rank = s.rank + 1;
    // A unique facility's rank is written to the save data; a room's rank goes into its slot.
    if (s.unique) {
        scene_->call_UniqueRankUP(key);
        scene_->exchangeUniqueObject(key, rank);
        scene_->saveData().setUniqueLv(key, rank);
    } else {
        slot->exChangeObject(key, rank);
        scene_->call_buildRankUP(*slot);
    }
    scene_->setLastCommandProperties(key, rank);
    scene_->toSaved();
    finalize();
}

void StatusPop::refuse(const std::string& text) {
    scene_->playSE("cancelSound");
    rankClip_.gotoAndPlay(1);
    notice(text, kRefusalFrames);
}

void StatusPop::onVanish() {
    // Only opens the confirmation; the room stays untouched until destructOK.
    if (!sheet_ || sheet_->unique || !visible) return;
    scene_->playSE("openSound");
    destruct_d.visible = true;
    scene_->close_notice();
}

void StatusPop::destructOK() {
    ObjectContainer* slot = targetObj();
    // The confirmation's visibility doubles as the pending state, so a second click after hiding
    // it does nothing.
    if (!destruct_d.visible || !slot) return;
    destruct_d.visible = false;
    scene_->playSE("crushSound");
    scene_->setLastCommandProperties("Destruct", 1);
    // The slot itself stays and receives the blank class at rank 1.
    slot->exChangeObject(std::string(ObjectFactory::class_Blank), 1);
    // Set before the smoke, whose end brings that dialog to the front.
    scene_->extended_pop().setMyTarget(static_cast<const SlotHolder*>(slot));
    scene_->buildingSmork(*slot);
    // Recounted after the exchange, so the demolished room no longer counts.
    scene_->saveData().roomCounting();
    finalize();
}

void StatusPop::destructNO() {
    if (!destruct_d.visible) return;
    scene_->playSE("cancelSound");
    destruct_d.visible = false;
    // onVanish closed the notice, so the last text returns, now without a time limit. After a
    // refusal that is the refusal's text, not the rank limit.
    notice(errorNaiyou_, 0);
}

void StatusPop::notice(const std::string& text, int32_t frame) {
    errorNaiyou_ = text;
    scene_->setNotice(text, frame);
    scene_->call_notice();
}

// Does not hand back to the holder, which is why shutdown can use it alone. The ready flag and the
// sheet are left as they are.
void StatusPop::close() {
    visible = false;
    x = y = 0;
    destruct_d.visible = false;
    scene_->preview_stop();
    scene_->close_notice();
}

void StatusPop::finalize() {
    close();
    if (_myCapture) _myCapture->threadEnd();
}

void StatusPop::_remove() {
    taps_.clear();
    scene_->popupHolder().deleteObserver(*this);
}

rt::TextField& StatusPop::text(const char* path) const { return artChild<rt::TextField>(dialog_, path); }

}  // namespace zelko
