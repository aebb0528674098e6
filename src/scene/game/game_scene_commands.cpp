/*
 * Turns taps, menu choices and purchases into changes of the game state and of what stands in
 * front of the field. Dialogs share one front slot: an opener prepares its dialog and hands it to
 * setMyThread(), and later taps are judged by what myThread() returns. selectTarget is the shared
 * selection, which a tap sets, the normal status dialog loads from and close_targetMarker()
 * clears. pushBuyPrisoner() and pushSkillLvUP() test their limits before the first write to _save,
 * so a refused command leaves the state as it was.
 */
#include <string>
#include <vector>

#include "app/main/main.h"
#include "app/util/my_util.h"
#include "data/records/char_factory.h"
#include "data/records/masta_object_data.h"
#include "data/records/object_factory.h"
#include "data/slots/unique_id.h"
#include "data/state/savedata.h"
#include "field/objects/object_container.h"
#include "people/services/prisoner.h"
#include "platform/base/game_error.h"
#include "scene/clips/scene_chapters.h"
#include "scene/game/game_scene.h"

namespace zelko {
namespace {

// Highest level a skill can reach: pushSkillLvUP() refuses the step from 10 to 11.
constexpr int32_t kSkillLvMax = 10;
constexpr const char* kPrisonerAdded = "新たな囚人を収容しました";
constexpr const char* kGuardAdded = "看守を追加しました";
constexpr const char* kSkillTrained = "囚人を教育しました";

// preview() ignores a key that is not in this list, so a new key has to be added here before the
// header shows it.
bool previewedOnTheHeader(const std::string& key) {
    for (const char* k : {"Boost", "useCapacity", "Medical", "Stress", "Capacity", "Product"})
        if (key == k) return true;
    return false;
}

}  // namespace

// --- Menus and dialogs ---

// The menu's backdrop lets taps through (so a drag on it pans the field and closes it), and at
// night the standby panel lies under it: hidden, its button cannot take a tap meant for the menu.
// The panel comes back when the front clears.
void GameScene::openMenu(void (Menu_pop::*mode)()) {
    if (isNight()) standbyMC->visible = false;
    ((*menu_pop).*mode)();
    setMyThread(menu_pop.get());
}

void GameScene::call_shujinMenu() {
    if (isBusy()) return;
    toHidden();
    openMenu(&Menu_pop::toShujinMode);
}

void GameScene::call_kanshuMenu() {
    if (isBusy()) return;
    toHidden();
    openMenu(&Menu_pop::toKanshuMode);
}

// The menu_pop test has to come first: with no menu and nothing in front, two null pointers would
// compare equal and the mode call would go through null.
bool GameScene::menuInFrontShows(bool (Menu_pop::*mode)() const) const {
    return menu_pop && myThread() == menu_pop.get() && ((*menu_pop).*mode)();
}

// Being busy blocks the menu, except when the skill menu itself is in front; then it may be opened
// again.
void GameScene::call_skillMenu() {
    if (isBusy() && !menuInFrontShows(&Menu_pop::isSkillMode)) return;
    toHidden();
    openMenu(&Menu_pop::toSkillMode);
}

void GameScene::call_extendMenu() {
    if (isBusy() && !menuInFrontShows(&Menu_pop::isExtendMode)) return;
    toHidden();
    openMenu(&Menu_pop::toExtendMode);
}

// Loads from selectTarget, so the selection has to be made first, as tapObjectConatiner() does
// just before calling here.
void GameScene::call_cellStatusNormal() {
    if (isBusy() || !selectTarget) return;
    status_pop->loadObject(*selectTarget);
    if (isNight()) standbyMC->visible = false;
    setMyThread(status_pop.get());
}

// Opens the status by id and leaves selectTarget alone. It does not come through
// tapObjectConatiner(), so it repeats the riot and front dialog tests made there.
void GameScene::call_cellStatusUnique(const UniqueID& id) {
    if (isBusy() || isBoudou()) return;
    if (const IThreadObject* front = myThread(); front && blocksFieldTaps(front->popupKind())) return;
    if (isNight()) standbyMC->visible = false;
    status_pop->loadUnique(id);
    setMyThread(status_pop.get());
}

void GameScene::call_extendcomp() {
    extended_pop->ad_reload();
    setMyThread(extended_pop.get());
    capNormaCheck();
}

void GameScene::onClickManual() {
    if (isBusy() || tutorialVisible() || myThread() || isPause()) return;
    main.sound->openSE();
    helpButton_->gotoAndStop("onFrame");
    setMyThread(manual_pop.get());
}

void GameScene::onClickSetting() { setMyThread(setting_pop.get()); }

void GameScene::call_help(std::string_view key) {
    if (key == "Boost") help_pop->toBoostMode();
    else if (key == "Medical") help_pop->toMedicalMode();
    else if (key == "Stress") help_pop->toStressMode();
    help_pop->run();
}

// --- Taps and selection ---

void GameScene::tapObjectConatiner(ObjectContainer& slot) {
    if (isBusy() || isBoudou()) return;
    IThreadObject* front = myThread();
    if (front && blocksFieldTaps(front->popupKind())) return;
    // A second tap on the slot whose status is open closes it. This must come before
    // close_targetMarker(), which sets selectTarget to null and would make the comparison fail.
    if (front == status_pop.get() && &slot == selectTarget) {
        status_pop->finalize();
        return;
    }
    // The marker comes off while selectTarget still points at the old slot. In the other order the
    // new slot would lose both its marker and its selection.
    close_targetMarker();
    selectTarget = &slot;
    // With the menu in front, a blank slot of level 1 or more is offered as a target, and the
    // answer of call_checkDialog() decides whether it is marked. A blank slot below level 1 stays
    // selected without further effect.
    if (front == menu_pop.get()) {
        if (slot.isBlank()) {
            if (slot.getLv() < 1) return;
            if (menu_pop->call_checkDialog()) {
                if (tutorial_pop) tutorial_pop->checkTarget(&slot);
                slot.call_marker();
            }
            return;
        }
        // Extend mode stops here for a built slot; in the menu's other modes the tap goes on to
        // the status dialog.
        if (menu_pop->isExtendMode()) return;
    }
    if (slot.isBlank()) {
        if (isNight() && !myThread()) main.sound->cancelSE();
        return;
    }
    if (tutorialVisible()) return;
    main.sound->openSE();
    call_cellStatusNormal();
    slot.call_marker();
}

void GameScene::close_targetMarker() {
    if (selectTarget) selectTarget->close_marker();
    selectTarget = nullptr;
}

bool GameScene::call_glossyMCs(int32_t sizeX, int32_t sizeY) { return field_->call_glossyMCs(sizeX, sizeY); }

void GameScene::stop_glossyMCs() { field_->stop_glossyMCs(); }

void GameScene::preview(const MastaObjectData& data) {
    if (previewedOnTheHeader(data.getKey())) _header->call_statusManager(data);
}

void GameScene::preview_stop() {
    _header->statusManager_stop();
    _footer->productManager_stop();
}

// --- Commands that change the game state ---

bool GameScene::pushBuyPrisoner(int32_t pattern, bool soundFlg) {
    // The capacity taken depends on the saved level of this kind. Without a record or a value for
    // that level it counts as 0.
    const auto record = CharFactory::getCharMasta(pattern);
    const auto use = record ? record->getCapacity(_save.getPrisonerLv(pattern)) : std::nullopt;
    const double u = use ? use->getData() : 0;
    // Filling the capacity exactly is allowed: with 95 of 100 in use, a prisoner taking 5 is
    // accepted and one taking 6 is refused.
    if (u + _save.getUseCapacity() > _save.getMaxCapacity() ||
        _save.havePrisoner(pattern) + 1 > SAVEDATA::PRISONER_HAVE_MAX_LIMIT) {
        main.sound->cancelSE();
        return false;
    }
    _save.boughtPrisoner(pattern);
    _save.setPrisoner(pattern, _save.havePrisoner(pattern) + 1);
    _header->setBoudouPer();
    // A prisoner bought at night or past the field limit gets no figure now but is counted in
    // _save, from which day_start() fills the field.
    if (!isNight() && created_prisoner < PRISONER_LIMIT) {
        addPrisoner(pattern);
        ++created_prisoner;
    }
    notifyObservers();
    if (soundFlg) main.sound->addSE();
    _header->overCheck();
    replayAdded(kPrisonerAdded);
    return true;
}

void GameScene::pushDecPrisoner(int32_t kind) {
    _save.setPrisoner(kind, _save.havePrisoner(kind) - 1);
    _header->setBoudouPer();
    _header->overCheck();
}

// Adds no figure to the field, unlike pushBuyPrisoner(); day_start() places the guards from the
// saved counts.
void GameScene::pushAddKanshu(int32_t kind, bool soundFlg) {
    _save.setKanshu(kind, _save.haveKanshu(kind) + 1);
    _header->setBoudouPer();
    if (soundFlg) main.sound->addSE();
    replayAdded(kGuardAdded);
}

void GameScene::pushDecKanshu(int32_t kind) {
    _save.setKanshu(kind, _save.haveKanshu(kind) - 1);
    _header->setBoudouPer();
}

bool GameScene::pushSkillLvUP(int32_t selectNo) {
    const int32_t next = _save.getSkillLv(selectNo) + 1;
    const auto record = ObjectFactory::getSkillMasta(selectNo);
    // The order of the tests matters: no cost is asked for a level past the maximum, and record is
    // known to be set before getCost(). A cost equal to the money held is accepted.
    if (next > kSkillLvMax || !record || record->getCost(next) > _save.money()) {
        main.sound->cancelSE();
        return false;
    }
    const double cost = record->getCost(next);
    main.sound->rankupSE();
    payMoney(cost);
    addUseMoney(cost);
    _save.setSkillLv(selectNo, next);
    // Saved once both the payment and the new level are in place, so neither is stored without the
    // other.
    toSaved();
    _header->setBoudouPer();
    replayAdded(kSkillTrained);
    return true;
}

// checkHeldMissions(false) compares this pair with a held mission's build type and target level,
// so a command has to be recorded here before checkMission() can clear a mission for it.
void GameScene::setLastCommandProperties(const std::string& command, int32_t lv) {
    myStatus.lastCommand = command;
    myStatus.lastCommandLv = lv;
}

// --- Effects of building, rank-ups and demolition ---

void GameScene::buildingSmork() { field_->call_CreatedSmork(); }

void GameScene::buildingSmork(ObjectContainer& slot) {
    selectTarget = &slot;
    buildingSmork();
}

void GameScene::call_buildRankUP(ObjectContainer& slot) { field_->call_RankupEffect(slot); }

void GameScene::call_UniqueRankUP(const std::string& classKey) { field_->call_uniqueRankup(classKey); }

void GameScene::exchangeUniqueObject(const std::string& classKey, int32_t rank) {
    field_->exchangeUniqueSkin(classKey, rank);
}

void GameScene::replayAdded(const std::string& detail) { chapters_->replayAdded(detail); }

// --- Characters lost on the field ---

void GameScene::vanishPerson(Human& person) {
    // A person who is not a prisoner changes nothing. This lowers the saved count; the count of
    // figures in use is lowered by vanishedPrisoner().
    auto* prisoner = dynamic_cast<Prisoner*>(&person);
    if (!prisoner) return;
    const int32_t kind = prisoner->getMySkinNo();
    _save.setPrisoner(kind, _save.havePrisoner(kind) - 1);
    _header->setBoudouPer();
}

void GameScene::vanishedPrisoner(int32_t kind) {
    // Throws before the decrement, so the count of a kind cannot fall below zero here.
    if (useSkin(kind) <= 0) throw rt::GameError("つかってなくね？");
    --useSkinArrays[static_cast<size_t>(kind)];
}

// Picks a random kind with more prisoners held than figures in use, or 0 if there is none. With 5
// held and 4 in use the kind qualifies, and its use count becomes 5.
int32_t GameScene::getResurrection() {
    if (_save.human() <= PRISONER_LIMIT) return 0;
    std::vector<int32_t> held;
    for (int32_t k = 1; k <= kPrisonerKinds; ++k)
        if (_save.havePrisoner(k) > 0) held.push_back(k);
    for (int32_t k : MyUtil::shuffle(held)) {
        if (_save.havePrisoner(k) > useSkin(k)) {
            // The figure is counted before the caller gets the kind, so placing it through
            // addPrisoner() would count it twice.
            ++useSkinArrays[static_cast<size_t>(k)];
            return k;
        }
    }
    return 0;
}

void GameScene::notifyEscaped() { _header->viewEscape(); }

void GameScene::notifyDoom() { _header->viewDoom(); }

}  // namespace zelko
