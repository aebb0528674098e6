/*
 * Runs a riot from outbreak to end and keeps its losses for the day. toBoudou sets the smash limit
 * and has the field list its occupied slots; boudou_loop then draws from that list, turns rooms
 * into blanks and adds their cost to brokenLost. The emergency calls swap the music and the
 * warning clip around it.
 */
#include <string>

#include "app/main/main.h"
#include "app/util/my_util.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "data/unlocks/unlock_status_manager.h"
#include "field/objects/object_container.h"
#include "scene/clips/scene_chapters.h"
#include "scene/clock/time_keeper.h"
#include "scene/game/game_scene.h"

namespace zelko {
namespace {

constexpr const char* kRiotCode = "boudou";
constexpr const char* kRiotMessage = "暴動が発生しています";
constexpr const char* kSmashedNotice = "が壊されてしまった！";
constexpr int32_t kSmashedNoticeFrames = 20;
// Rooms are smashed only at minutes that are multiples of this.
constexpr int32_t kSmashEveryMinutes = 5;

}  // namespace

void GameScene::toBoudou() {
    isPanic = true;
    boudou_time = MyUtil::xGetRandom(1, 2);
    crush_build_num = 0;
    // The limit is fixed at the outbreak: 12 unlocked slots allow 3 smashed rooms.
    crush_limit = crushLimitFor(UnlockStatusManager::getInstance().getSlotNum());
    field_->toBoudou();
    call_Emergency(kRiotCode);
    field_->searchNotBlankContainers();
    _header->overCheck();
}

void GameScene::toBoudouEnd() {
    isPanic = false;
    field_->toBoudouEnd();
    stop_Emergency(kRiotCode);
    _header->overCheck();
}

// A smash draws 1..100 against the candidates' count, then the candidate; an occupied room is
// spared.
void GameScene::boudou_loop() {
    if (crush_build_num >= crush_limit) return;
    if (timeKeeper_->getMinute() % kSmashEveryMinutes != 0) return;
    if (!_save.haveOverTwoRoom()) return;
    const auto& rooms = field_->getNotBlankContainers();
    const auto n = static_cast<int32_t>(rooms.size());
    if (n == 0) return;
    // The chance in percent equals the number of candidates: with 12 rooms, draws of 1 to 12 go on
    // and 13 to 100 smash nothing.
    if (MyUtil::xGetRandom(1, 100) > n) return;
    ObjectContainer* room = rooms[static_cast<size_t>(MyUtil::xGetRandom(0, n - 1))];
    selectTarget = room;
    if (field_->checkPersonInRoom(*room)) return;

    // Class and level are read before the exchange below, which leaves a blank in the room's
    // place.
    const std::string key = room->getMyClass();
    const auto record = ObjectFactory::getClassMasta(key, room->getLv());
    const double loss = record ? record->getCost().getData() : 0;
    setNotice(ObjectFactory::getRoomNameFromClass(key) + kSmashedNotice, kSmashedNoticeFrames);
    call_notice();
    brokenLost += loss;
    ++crush_build_num;
    room->exChangeObject(std::string(ObjectFactory::class_Blank), 1);
    extended_pop->setMyTarget(static_cast<const SlotHolder*>(room));
    buildingSmork();
    // The list must be searched again, or the next draw could pick the slot just blanked.
    field_->searchNotBlankContainers();
    _header->overCheck();
}

// toBoudou restarts the smash count but not brokenLost, so the loss stays readable after the riot
// ends, until this reset.
void GameScene::resetRiotDay() {
    isPanic = false;
    crush_build_num = 0;
    brokenLost = 0;
}

// Only the riot has a message of its own.
void GameScene::call_Emergency(const std::string& code) {
    MainSound& sound = *main.sound;
    // Skipped when the riot music is already on; otherwise a second call would remember that music
    // and stop_Emergency would bring it back.
    if (sound.mainSoundFlg != Main::SOUND_NO_BOUDOU) mementoBgNo = sound.mainSoundFlg;
    sound.setMainSound(Main::SOUND_NO_BOUDOU);
    sound.warnSE();
    chapters_->startEmergency(code == kRiotCode ? kRiotMessage : "");
    if (myThread()) threadCancel();
}

void GameScene::stop_Emergency(const std::string&) {
    chapters_->stopEmergency();
    // Zero means no music was remembered, and the current one plays on.
    if (mementoBgNo != 0) main.sound->setMainSound(mementoBgNo);
}

void GameScene::stop_EmergencyAll() { chapters_->stopEmergency(); }

}  // namespace zelko
