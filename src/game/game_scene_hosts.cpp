/*
 * Passes each host call on to the scene, or to something the scene holds: the entry object, the
 * menu, the header or a dialog. Arguments and results go through unchanged, apart from a view made
 * into a string and smart pointers opened into plain ones. Nothing is cached, so two calls can
 * answer differently if the scene changed between them. Calls that reach a part through a pointer
 * differ in what they need: some hand back null when the part is not there, others need it to
 * exist already.
 */
#include "game/game_scene_hosts.h"

#include <string>

#include "app/main/main.h"
#include "data/store/my_file_object.h"
#include "scene/game/game_scene.h"

namespace zelko {

// --- Shared services ---

SAVEDATA& GameSceneHosts::saveData() { return scene_._save; }
// Reached through the entry object's store at the call and returned by reference, so a reader sees
// later writes to the same data.
const rt::Object& GameSceneHosts::storeData() const { return scene_.main.so->data; }
MainSound& GameSceneHosts::sounds() { return *scene_.main.sound; }
// The view is copied into a string first, so it need not end in a null or outlive this call.
void GameSceneHosts::playSE(std::string_view name) { scene_.main.sound->soundMaster.playSE(std::string(name)); }
ThreadCapture& GameSceneHosts::popupHolder() { return scene_.popupHolder(); }
// Null when the scene holds no tutorial, so the caller must check. The scene keeps its ownership:
// the pointer must not be deleted or kept past it.
Tutorial_pop* GameSceneHosts::tutorial_pop() { return scene_.tutorial_pop.get(); }
void GameSceneHosts::addDayNightObserver(DayNightObserver& observer) { scene_.addDayNightObserver(observer); }
void GameSceneHosts::removeDayNightObserver(DayNightObserver& observer) { scene_.removeDayNightObserver(observer); }
void GameSceneHosts::addQuickModeObserver(QuickModeObserver& observer) { scene_.addQuickModeObserver(observer); }
void GameSceneHosts::removeQuickModeObserver(QuickModeObserver& observer) { scene_.removeQuickModeObserver(observer); }
void GameSceneHosts::setNotice(const std::string& naiyou, int32_t frame) { scene_.setNotice(naiyou, frame); }
void GameSceneHosts::call_notice() { scene_.call_notice(); }
void GameSceneHosts::close_notice() { scene_.close_notice(); }
void GameSceneHosts::pauseON() { scene_.pauseON(); }
void GameSceneHosts::pauseOFF() { scene_.pauseOFF(); }
void GameSceneHosts::toSaved() { scene_.toSaved(); }

// --- The scene's state ---

int32_t GameSceneHosts::getFoodOrder() const { return scene_.getFoodOrder(); }
int32_t GameSceneHosts::getWorkOrder() const { return scene_.getWorkOrder(); }
bool GameSceneHosts::isNight() const { return scene_.isNight(); }
// The hosts ask under this name and the scene answers from isBoudou(); no further condition is
// added, so the two cannot disagree.
bool GameSceneHosts::isPanic() const { return scene_.isBoudou(); }
bool GameSceneHosts::isCapacityOverflow() const { return scene_.isCapacityOverflow(); }
bool GameSceneHosts::isBusy() const { return scene_.isBusy(); }
bool GameSceneHosts::isPause() const { return scene_.isPause(); }
bool GameSceneHosts::isPlayingChapters() const { return scene_.isPlayingChapters(); }
bool GameSceneHosts::tutorialVisible() const { return scene_.tutorialVisible(); }
double GameSceneHosts::getKyuryo() const { return scene_.getKyuryo(); }
double GameSceneHosts::tallShift() const { return scene_.main.tallShift(); }
const Menu_pop* GameSceneHosts::menu_pop() const { return scene_.menu_pop.get(); }
// Needs the menu to exist, since the pointer is followed without a test; menu_pop() is the call
// for finding out whether there is one.
bool GameSceneHosts::menuBackdropMoving() const { return scene_.menu_pop->isOpening(); }
const rt::DisplayObject* GameSceneHosts::brighting_target() const { return scene_.brighting_target; }

// --- The bars' buttons ---

void GameSceneHosts::call_help(std::string_view key) { scene_.call_help(key); }
void GameSceneHosts::onClickSetting() { scene_.onClickSetting(); }
void GameSceneHosts::call_jisha() { scene_.call_jisha(); }
void GameSceneHosts::toQuickMode() { scene_.toQuickMode(); }
void GameSceneHosts::toDefaultSpeed() { scene_.toDefaultSpeed(); }
void GameSceneHosts::call_Levelup() { scene_.call_Levelup(); }
void GameSceneHosts::call_shujinMenu() { scene_.call_shujinMenu(); }
void GameSceneHosts::call_kanshuMenu() { scene_.call_kanshuMenu(); }
void GameSceneHosts::call_extendMenu() { scene_.call_extendMenu(); }
void GameSceneHosts::call_skillMenu() { scene_.call_skillMenu(); }

// --- The menu, its buying and the status dialog ---

bool GameSceneHosts::call_glossyMCs(int32_t sizeX, int32_t sizeY) { return scene_.call_glossyMCs(sizeX, sizeY); }
void GameSceneHosts::stop_glossyMCs() { scene_.stop_glossyMCs(); }
void GameSceneHosts::preview(const MastaObjectData& data) { scene_.preview(data); }
void GameSceneHosts::preview_stop() { scene_.preview_stop(); }
void GameSceneHosts::pushAddKanshu(int32_t kind, bool soundFlg) { scene_.pushAddKanshu(kind, soundFlg); }
bool GameSceneHosts::pushBuyPrisoner(int32_t kind, bool soundFlg) { return scene_.pushBuyPrisoner(kind, soundFlg); }
bool GameSceneHosts::pushSkillLvUP(int32_t no) { return scene_.pushSkillLvUP(no); }
void GameSceneHosts::pushDecPrisoner(int32_t kind) { scene_.pushDecPrisoner(kind); }
void GameSceneHosts::pushDecKanshu(int32_t kind) { scene_.pushDecKanshu(kind); }
ObjectContainer* GameSceneHosts::getTargetObject() { return scene_.getTargetObject(); }
void GameSceneHosts::close_targetMarker() { scene_.close_targetMarker(); }
void GameSceneHosts::payMoney(double val) { scene_.payMoney(val); }
void GameSceneHosts::addUseMoney(double val) { scene_.addUseMoney(val); }
void GameSceneHosts::buildingSmork() { scene_.buildingSmork(); }
// Acts on the slot given, while the overload above names none and leaves the place to the scene.
void GameSceneHosts::buildingSmork(ObjectContainer& slot) { scene_.buildingSmork(slot); }
void GameSceneHosts::setLastCommandProperties(const std::string& command, int32_t lv) {
    scene_.setLastCommandProperties(command, lv);
}
// Returned as a reference, so the scene must already hold this dialog when it is called.
Extended_pop& GameSceneHosts::extended_pop() { return *scene_.extended_pop; }
// Goes past the scene's own methods straight to its header, so it must not be called before the
// header has been made.
void GameSceneHosts::setBoudouPer() { scene_._header->setBoudouPer(); }
void GameSceneHosts::call_buildRankUP(ObjectContainer& slot) { scene_.call_buildRankUP(slot); }
void GameSceneHosts::call_UniqueRankUP(const std::string& classKey) { scene_.call_UniqueRankUP(classKey); }
void GameSceneHosts::exchangeUniqueObject(const std::string& classKey, int32_t rank) {
    scene_.exchangeUniqueObject(classKey, rank);
}

// --- The plan screen ---

void GameSceneHosts::target_lighting(rt::DisplayObject& target) { scene_.target_lighting(target); }
void GameSceneHosts::lighting_stop() { scene_.lighting_stop(); }
void GameSceneHosts::decideDailyPlan(int32_t food, int32_t work) { scene_.decideDailyPlan(food, work); }
void GameSceneHosts::cancel_DailyOrder() { scene_.cancel_DailyOrder(); }

// --- The build slots ---

bool GameSceneHosts::isTap(const rt::TouchEvent& release) const { return scene_.main.isTap(release); }
void GameSceneHosts::tapObjectConatiner(ObjectContainer& slot) { scene_.tapObjectConatiner(slot); }

}  // namespace zelko
