/*
 * Answers the field container by passing its calls on to the game scene, mostly unchanged. Taps,
 * sounds and stored data are reached through the scene's main object, and the footer and build
 * menu through the scene's own members. Where a store, popup or menu may be absent, the answer
 * falls back to a plain value, so callers need no null checks. Nothing is cached: each answer
 * reflects the scene at the moment of the call.
 */
#include "field/container/game_scene_field_host.h"

#include "app/main/main.h"
#include "app/sound/main_sound.h"
#include "data/store/my_file_object.h"
#include "platform/base/int32.h"
#include "scene/game/game_scene.h"
#include "ui/hud/services/footer.h"
#include "ui/hud/services/menu_pop.h"

namespace zelko {

void GameSceneFieldHost::addDayNightObserver(DayNightObserver& observer) { scene_.addDayNightObserver(observer); }

void GameSceneFieldHost::removeDayNightObserver(DayNightObserver& observer) {
    scene_.removeDayNightObserver(observer);
}

void GameSceneFieldHost::addOrderObserver(OrderObserver& observer) { scene_.addOrderObserver(observer); }

void GameSceneFieldHost::addQuickModeObserver(QuickModeObserver& observer) { scene_.addQuickModeObserver(observer); }

void GameSceneFieldHost::addPauseObserver(PauseObserver& observer) { scene_.addPauseObserver(observer); }

void GameSceneFieldHost::completeConstruct() { scene_.completeConstruct(); }

void GameSceneFieldHost::cacheEnd() { scene_.cacheEnd(); }

ObjectContainer* GameSceneFieldHost::getTargetObject() const { return scene_.getTargetObject(); }

void GameSceneFieldHost::call_extendcomp() { scene_.call_extendcomp(); }

void GameSceneFieldHost::checkMission() { scene_.checkMission(); }

void GameSceneFieldHost::vanishPerson(Human& person) { scene_.vanishPerson(person); }

void GameSceneFieldHost::vanishedPrisoner(int32_t kind) { scene_.vanishedPrisoner(kind); }

void GameSceneFieldHost::notifyDoom() { scene_.notifyDoom(); }

void GameSceneFieldHost::notifyEscaped() { scene_.notifyEscaped(); }

int32_t GameSceneFieldHost::getResurrection() { return scene_.getResurrection(); }

void GameSceneFieldHost::stop_Emergency(const std::string& code) { scene_.stop_Emergency(code); }

// The main object judges the tap, not the scene.
bool GameSceneFieldHost::isTap(const rt::TouchEvent& release) const { return scene_.main.isTap(release); }

bool GameSceneFieldHost::tutorialShown() const { return scene_.tutorialVisible(); }

int32_t GameSceneFieldHost::tutorialFlag(int32_t index) const {
    // A negative index must be turned away before the cast to size_t, which would make -1 a huge
    // position.
    if (!scene_.main.so || index < 0) return 0;
    const rt::Value* flags = scene_.main.so->data.get("tutorial_data");
    if (!flags || !flags->isArray()) return 0;
    const rt::Value* flag = flags->asArray().at(static_cast<size_t>(index));
    // A missing entry and one that is not a number both read as 0, so callers cannot tell them
    // from a stored 0. FieldContainer::checkUniqTap then falls back on the room count.
    return flag && flag->isNumber() ? rt::toInt32(flag->asNumber()) : 0;
}

bool GameSceneFieldHost::isBusy() const { return scene_.isBusy(); }

// The scene knows this state under another name.
bool GameSceneFieldHost::isPanic() const { return scene_.isBoudou(); }

PopupKind GameSceneFieldHost::frontKind() const {
    // Other stands in for an absent popup, so a caller comparing with Status or Menu simply finds
    // no match.
    return scene_.myThread() ? scene_.myThread()->popupKind() : PopupKind::Other;
}

void GameSceneFieldHost::threadCancel() { scene_.threadCancel(); }

// The menu is tested first, so without one the answer is false and onMouseDown may cancel a front
// menu.
bool GameSceneFieldHost::menuChoosingPlace() const { return scene_.menu_pop && scene_.menu_pop->isExtendMode(); }

void GameSceneFieldHost::call_cellStatusUnique(const UniqueID& id) { scene_.call_cellStatusUnique(id); }

// The sound object is used without a check here and in coinSE, so it must exist before either is
// called.
void GameSceneFieldHost::openSE() { scene_.main.sound->openSE(); }

void GameSceneFieldHost::coinSE() { scene_.main.sound->coinSE(); }

void GameSceneFieldHost::addMoney(double val, bool othersFlg) { scene_.addMoney(val, othersFlg); }

// Likewise, the footer must exist before the first coin income is shown.
void GameSceneFieldHost::reloadFooter() { scene_._footer->_reload(); }

int32_t GameSceneFieldHost::getFoodOrder() const { return scene_.getFoodOrder(); }

bool GameSceneFieldHost::isNight() const { return scene_.isNight(); }

}  // namespace zelko
