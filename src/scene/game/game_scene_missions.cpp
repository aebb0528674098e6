/*
 * Offers missions and requests during the day, holds the missions in missionsArray and clears them
 * when their targets are met. The clock's tick tries newDayMissionCheck() and then
 * NewMissionCheck(), which rolls by the hour, gathers candidates and passes one to talkyMC with
 * the game paused. A mission is held from its arrival, while a request ends with
 * simpleMissionYes() or simpleMissionNo(). checkHeldMissions() compares the held missions with the
 * last command or the day's figures and takes a cleared one off the list before its reward is
 * given.
 */
#include <cmath>

#include "app/main/main.h"
#include "app/util/my_util.h"
#include "data/missions/mission_factory.h"
#include "data/state/savedata.h"
#include "data/tables/tables.h"
#include "platform/base/int32.h"
#include "scene/clips/clip_scripts.h"
#include "scene/clips/scene_chapters.h"
#include "scene/clock/time_keeper.h"
#include "scene/game/game_scene.h"

namespace zelko {
namespace {

// Reaching either daily limit stops both kinds: after three missions no further request comes, and
// after five requests no further mission. Day missions are not counted.
constexpr int32_t kMaxMissionsADay = 3;
constexpr int32_t kMaxRequestsADay = 5;
// With eight missions held, NewMissionCheck() tries a request in place of a build mission.
constexpr int32_t kMaxHeldMissions = 8;
constexpr int32_t kFirstDayMissionDay = 4;
// With nothing raised yet, the roll counts as won from this hour.
constexpr int32_t kSureRollHour = 11;
constexpr int32_t kGuardDraws = 30;
constexpr int32_t kNightMissionHour = 6;
constexpr const char* kAcceptedNotice = "要望を聞き入れました";

// A random held kind of 1..kinds, or 1 when none is held.
template <class Have>
int32_t heldKind(int32_t kinds, Have have) {
    // Each held kind is listed once, so a kind with 50 members is as likely as a kind with one.
    std::vector<int32_t> held;
    for (int32_t k = 1; k <= kinds; ++k)
        if (have(k) > 0) held.push_back(k);
    return held.empty() ? 1 : MyUtil::shuffle(held).back();
}

}  // namespace

void GameScene::loadMission() {
    missionsArray.clear();
    for (auto& m : _save.loadMission()) {
        // Keeps the first saved mission of each build type and drops later ones, matching
        // pickBuildMission(), which offers no type that is already held.
        bool seen = false;
        for (const auto& kept : missionsArray) seen = seen || kept->getBuildType() == m->getBuildType();
        if (!seen) missionsArray.push_back(std::move(m));
    }
}

void GameScene::resetMissionDay() {
    oneDay_mission_hassei_num = 0;
    oneDay_simple_hassei_num = 0;
    // Without this, a win at 15 yesterday would make today's gap at 9 negative and hold the chance
    // at 0.
    last_mission_hassei_hour = kNightMissionHour;
}

bool GameScene::newDayMissionCheck() {
    const int32_t today = _save.days();
    if (today == checked_day) return false;
    // Set before the other tests, so the check is made once per day number even when it offers
    // nothing.
    checked_day = today;
    // No second day mission is offered while one is held.
    for (const auto& m : missionsArray)
        if (m->getMissionType() == MissionData::TYPE_DAY) return false;

    // Up to 30 random draws look for a guard kind that is held; if none hits, kind 1 is used.
    int32_t guard = 1;
    for (int32_t i = 0; i < kGuardDraws; ++i) {
        const int32_t kind = MyUtil::xGetRandom(1, kGuardKinds);
        if (_save.haveKanshu(kind) > 0) {
            guard = kind;
            break;
        }
    }
    if (today < kFirstDayMissionDay) return false;
    // The table's last row is never offered.
    const int32_t rows = Tables::getInstance().getDayMissionPattern();
    for (int32_t r = 1; r < rows; ++r) {
        auto mission = MissionFactory::getDayMission(r, guard);
        // Skips targets already reached, so the first row with a later day is offered. With
        // targets 5, 10, 20 and 30 on day 10, the mission for day 20 is chosen.
        if (mission->getMokuhyouLv() <= today) continue;
        shutdownFrontForArrival();
        call_BuildMission(mission);
        return true;
    }
    return false;
}

bool GameScene::rotMission() {
    const int32_t hour = timeKeeper_->getHour();
    if (hour >= TimeKeeper::FINISH_HOUR) return false;
    const int32_t d = hour - last_mission_hassei_hour;
    // The chance grows with the hours since the last win. After a win at 9 it is 0 for the rest of
    // that hour, 8 percent at 10, 15 at 11 and 25 from 12 on. A chance of 0 cannot win, as the
    // lowest draw is 1.
    const int32_t chance = d >= 3 ? 25 : d >= 2 ? 15 : d >= 1 ? 8 : 0;
    if (MyUtil::xGetRandom(1, 100) > chance) return false;
    last_mission_hassei_hour = hour;
    return true;
}

void GameScene::NewMissionCheck() {
    if (_save.human() <= 0) return;
    bool won = rotMission();
    // Ensures a first arrival on a quiet day. This win does not go through rotMission(), so the
    // hour of the last win stays unchanged.
    if (oneDay_mission_hassei_num == 0 && oneDay_simple_hassei_num == 0 && timeKeeper_->getHour() >= kSureRollHour)
        won = true;
    if (oneDay_mission_hassei_num >= kMaxMissionsADay || oneDay_simple_hassei_num >= kMaxRequestsADay || !won) return;

    // Only a 1 tries a build mission. A 2 or 3, a full list or a lack of candidates leads to a
    // request.
    const int32_t t = MyUtil::xGetRandom(1, 3);
    const int32_t prisoner = heldKind(kPrisonerKinds, [this](int32_t k) { return _save.havePrisoner(k); });
    const int32_t guard = heldKind(kGuardKinds, [this](int32_t k) { return _save.haveKanshu(k); });
    if (t == 1 && static_cast<int32_t>(missionsArray.size()) < kMaxHeldMissions) {
        if (auto mission = pickBuildMission(prisoner, guard)) {
            shutdownFrontForArrival();
            call_BuildMission(mission);
            ++oneDay_mission_hassei_num;
            return;
        }
    }
    if (auto request = pickRequest(prisoner, guard)) {
        shutdownFrontForArrival();
        call_easyMission(request);
        ++oneDay_simple_hassei_num;
    }
}

std::shared_ptr<MissionData> GameScene::pickBuildMission(int32_t prisonerKind, int32_t guardKind) {
    const auto holds = [this](const std::string& type) {
        for (const auto& m : missionsArray)
            if (m->getBuildType() == type) return true;
        return false;
    };
    // A food mission aiming at today's food blocks every build mission; the rows that pass their
    // own check still move the guard baseline.
    bool foodBlocks = false;
    for (const auto& m : missionsArray)
        if (m->getBuildType() == "Food" && m->getMokuhyouLv() == myStatus.dailyFoodNo) foodBlocks = true;

    std::vector<std::shared_ptr<MissionData>> candidates;
    const int32_t rows = Tables::getInstance().getBuildMissionNum();
    for (int32_t i = 1; i <= rows; ++i) {
        auto mission = MissionFactory::getBuildMission(i, prisonerKind, guardKind);
        if (!mission->canCompleteChecker(_save)) continue;
        // While no guard mission is held, the baseline follows the present number, so a new one
        // counts only guards added later: offered with 5 guards, it clears at 6.
        if (!holds("Kanshu")) _save.setLastKanshuNum(_save.kanshu_num());
        if (foodBlocks || holds(mission->getBuildType())) continue;
        candidates.push_back(std::move(mission));
    }
    return candidates.empty() ? nullptr : MyUtil::shuffle(candidates).back();
}

std::shared_ptr<SimpleMission> GameScene::pickRequest(int32_t prisonerKind, int32_t guardKind) {
    std::vector<std::shared_ptr<SimpleMission>> candidates;
    const int32_t rows = Tables::getInstance().getSimpleMissionNum();
    for (int32_t t = 1; t <= rows; ++t) {
        auto request = MissionFactory::getSimpleMission(t, prisonerKind, guardKind);
        // Only requests the present money can pay are offered, since simpleMissionYes() pays
        // without a test of its own.
        if (_save.money() >= request->getCost()) candidates.push_back(std::move(request));
    }
    return candidates.empty() ? nullptr : MyUtil::shuffle(candidates).back();
}

void GameScene::call_BuildMission(const std::shared_ptr<MissionData>& mission) {
    // The same mission object is never put on the list twice.
    for (const auto& m : missionsArray)
        if (m == mission) return;
    if (isArriving()) return;
    main.sound->arriveMissionSE();
    startFromFirstFrame(chapters_->comingMission());
    // The mission is held from here on; added_buildMission() only shows the hint and lifts the
    // pause.
    missionsArray.push_back(mission);
    toSaved();
    talkyMC->setBuildData(mission);
    waitForArrival(*talkyMC);
    toHidden();
    pauseON();
}

void GameScene::call_easyMission(const std::shared_ptr<SimpleMission>& request) {
    if (isArriving()) return;
    talkyMC->setEasyData(request);
    startFromFirstFrame(chapters_->youbouArrive());
    main.sound->arriveMissionSE();
    waitForArrival(*talkyMC);
    toHidden();
    // Lifted again by the function that either answer to the request queues.
    pauseON();
}

void GameScene::added_buildMission(const std::shared_ptr<MissionData>& mission) {
    call_hint(mission->getHint());
    pauseOFF();
}

void GameScene::call_hint(const std::string& text) { chapters_->playHint(text); }

void GameScene::call_easyDialog(const std::shared_ptr<SimpleMission>& request) {
    mySimpleMissionData = request;
    simpledialog_pop->setMissionData(request);
    simpledialog_pop->x = 0;
    simpledialog_pop->y = 0;
    simpledialog_pop->visible = true;
    toHidden();
}

void GameScene::simpleMissionYes(const std::shared_ptr<SimpleMission>& request) {
    payMoney(request->getCost());
    addUseMoney(request->getCost());
    addExp(rt::toInt32(request->getReward(_save)));
    toSaved();
    main.sound->acceptSE();
    talkyMC->setAgreeText();
    toHidden();
    // Queued rather than called at once, so the clock does not run on while talkyMC is still
    // showing the answer.
    addThreadEndFunction([this] { pauseOFF(); });
    addThreadEndFunction([this] { toSudden(); });
    setNotice(kAcceptedNotice, NOTICE_DEFAULT_FRAME);
    call_notice();
}

// A refusal costs nothing and earns nothing, but it queues the same two steps, without which the
// pause from call_easyMission() would stay.
void GameScene::simpleMissionNo() {
    main.sound->cancelSE();
    talkyMC->setDenyText();
    toHidden();
    addThreadEndFunction([this] { pauseOFF(); });
    addThreadEndFunction([this] { toSudden(); });
}

// Judges a mission by the day's figures. Four types clear on reaching their target, while "Kanshu"
// ignores the target and needs more guards than the stored baseline. Other types give false and
// can be cleared only by a command.
bool GameScene::clearsAtDayEnd(const MissionData& m) const {
    const std::string& type = m.getBuildType();
    const int32_t target = m.getMokuhyouLv();
    if (type == "DAY") return _save.days() >= target;
    if (type == "Food") return myStatus.dailyFoodNo >= target;
    if (type == "REWARD") return rt::toInt32(_save.getLastHistory()) >= target;
    if (type == "MONEY") return _save.money() >= target;
    if (type == "Kanshu") return _save.kanshu_num() > _save.lastKanshuNum();
    return false;
}

bool GameScene::checkHeldMissions(bool endOfDay) {
    for (auto it = missionsArray.begin(); it != missionsArray.end(); ++it) {
        const MissionData& m = **it;
        // During the day both type and level must match the last command exactly, so a command at
        // level 3 does not clear a mission for level 2.
        const bool cleared = endOfDay ? clearsAtDayEnd(m)
                                      : m.getBuildType() == myStatus.lastCommand &&
                                            m.getMokuhyouLv() == myStatus.lastCommandLv;
        if (!cleared) continue;
        // Copied before erase(), which destroys the list's own pointer and leaves m and the
        // iterator unusable. The copy keeps the mission alive for its completion dialog, and
        // returning at once avoids stepping the dead iterator.
        auto mission = *it;
        missionsArray.erase(it);
        call_BuildMissionComp(mission);
        return true;
    }
    return false;
}

void GameScene::call_BuildMissionComp(const std::shared_ptr<MissionData>& mission) {
    _save.addCompMission(*mission);
    complete_pop->setCompleteBuildMission(mission);
    complete_pop->ad_reload();
    placeMissionComplete(*complete_pop);
    addExp(mission->getReward(_save));
    // Saved last, after the mission has been logged and its reward added.
    toSaved();
}

void GameScene::onClickMission() {
    if (isBusy() || tutorialVisible() || myThread() || isPause()) return;
    main.sound->openSE();
    call_mission(missionsArray);
    // The clock is paused under the list by day; at night no pause is set.
    if (!isNight()) pauseON();
}

void GameScene::call_mission(const std::vector<std::shared_ptr<MissionData>>& missions) {
    mission_pop->setMissionIchiranData(missions);
    mission_pop->setClearedIchiranData(_save.getMissionLog());
    setMyThread(mission_pop.get());
}

void GameScene::notify_extendedClose() {
    // True means a mission was just cleared, and the tutorial then gives way to its completion
    // dialog.
    if (checkMission()) return;
    if (tutorial_pop && tutorial_pop->setMasta("PRISONER")) tutorial_pop->run();
}

}  // namespace zelko
