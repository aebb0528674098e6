/*
 * Runs a game day from the chosen plan to the result and on into the night. decideDailyPlan()
 * stores food and work and calls day_start(), which fills the field from the saved counts, pays,
 * rolls for a riot and starts the clock. updateTIME() then reads the clock and sets off tutorials,
 * the skip button, the riot, new missions and finally call_result(). riotPlan_ links these steps:
 * rollTheRiot() fills it, updateTIME() uses it up and call_result() drops it. Afterwards
 * checkMission() clears held missions and starts the night when no dialog is left.
 */
#include "app/main/main.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "data/tables/tables.h"
#include "platform/base/int32.h"
#include "scene/clips/clip_scripts.h"
#include "scene/clips/scene_chapters.h"
#include "scene/clock/time_keeper.h"
#include "scene/game/game_scene.h"
#include "scene/game/placement.h"

namespace zelko {
namespace {

// From this hour on the half hours ask for the day-end tutorial.
constexpr int32_t kDayEndTutorialHour = 10;
constexpr int32_t kSkipHour = 13;

}  // namespace

// The plan is stored before day_start(), whose riot roll reads it. Recording "Order" at level 1
// lets a held mission with that type and level be cleared.
void GameScene::decideDailyPlan(int32_t food, int32_t work) {
    myStatus.dailyFoodNo = food;
    myStatus.dailyWorkNo = work;
    setLastCommandProperties("Order", 1);
    notifyOrderObservers();
    day_start();
}

void GameScene::day_start() {
    myStatus.toDay();
    resetMoneyAccumulators();
    // Cleared before the placement loop, because addPrisoner() counts each figure into this array.
    useSkinArrays.fill(0);
    created_prisoner = 0;
    std::vector<int32_t> held;
    // Kinds start at 1 and the vector at 0, so held[0] is the count of kind 1.
    for (int32_t k = 1; k <= kPrisonerKinds; ++k) held.push_back(_save.havePrisoner(k));
    for (int32_t kind : placementOrder(held, PRISONER_LIMIT)) {
        addPrisoner(kind);
        ++created_prisoner;
    }
    payMoney(getPayout());
    rollTheRiot();
    toSaved();

    field_->removeAllPolice();
    // addPolice() refuses once this reaches POLICE_LIMIT, so yesterday's count would keep today's
    // guards off the field.
    created_police = 0;
    held.clear();
    for (int32_t k = 1; k <= kGuardKinds; ++k) held.push_back(_save.haveKanshu(k));
    for (int32_t kind : placementOrder(held, POLICE_LIMIT)) addPolice(kind);

    if (IThreadObject* front = myThread()) front->finalize();
    main.sound->setMainSound(Main::SOUND_NO_DAY);
    field_->_start();
    timeKeeper_->day_start();
    field_->notify_day_Start();
    standbyMC->visible = false;
    startFromFirstFrame(chapters_->dayStart());
    main.sound->startSE();
    notify_DayOrNight();
    calc_product();
    skipButton_->visible = false;
}

void GameScene::rollTheRiot() {
    // Without a food of 1 to 4 the food changes nothing; without a work the work multiplies by
    // 1, as on the header.
    const int32_t food = myStatus.dailyFoodNo, work = myStatus.dailyWorkNo;
    const auto foodRecord = food >= 1 && food <= kFoods ? ObjectFactory::getFoodMasta(food) : nullptr;
    const auto workRecord = ObjectFactory::getWorkMasta(work, _save.getFactoriesLvByNo(work));
    const double foodDecrease = foodRecord ? foodRecord->getDecrease() : 0;
    const double workRisk = workRecord ? workRecord->getRiskMag() : 1;
    const int32_t chance = Tables::getBoudouPercent(rt::toInt32(foodDecrease), workRisk, _save.getStressBase(),
                                                    _save.getSkillBoudouDecrease(), myStatus.capacityOverFlowFlg);
    _header->setBoudouPer();
    riotPlan_ = rollRiot(chance, _save.days());
}

// The kind is an array index, so one outside 1 to kPrisonerKinds is passed to the field but not
// counted. created_prisoner is left to the caller, whereas addPolice() keeps its own count.
void GameScene::addPrisoner(int32_t kind) {
    field_->addPrisoner(kind);
    if (kind >= 1 && kind <= kPrisonerKinds) ++useSkinArrays[static_cast<size_t>(kind)];
}

void GameScene::addPolice(int32_t kind) {
    if (created_police >= POLICE_LIMIT) return;
    field_->addPolice(kind);
    ++created_police;
}

void GameScene::startMC_end() {
    tutorialFlg = false;
    if (tutorial_pop && tutorial_pop->setMasta("DAY")) {
        // updateTIME() offers no new missions while this flag is set.
        tutorialFlg = true;
        tutorial_pop->run();
        pauseForTutorial();
    }
}

void GameScene::tutorialClose(Tutorial_pop&) { releaseTutorialPause(); }

void GameScene::updateTIME() {
    const int32_t h = timeKeeper_->getHour(), m = timeKeeper_->getMinute();
    if (h >= TimeKeeper::FINISH_HOUR - 1) BgFadeFlg = true;
    if (h >= kDayEndTutorialHour) {
        if (tutorial_pop && tutorial_pop->setMasta("DAYEND")) {
            tutorial_pop->run();
            pauseON();
        }
        // A visible tutorial ends the tick here, so the skip button, the result and the riot wait
        // for a later one.
        if (tutorialVisible()) return;
    }
    // The tick at 13:00 shows the skip button and does nothing else; a riot or mission due then is
    // left to a later tick.
    if (h == kSkipHour && m == 0) {
        skipButton_->visible = true;
        main.sound->skipSE();
        return;
    }
    // call_result() drops the planned riot, so the test that follows cannot start one after the
    // day has ended.
    if (h >= TimeKeeper::FINISH_HOUR) call_result();
    // Hour and minute are compared each on its own.
    if (riotPlan_.planned && h >= riotPlan_.hour && m >= riotPlan_.minute) {
        // Cleared first so that later ticks do not start the same riot again. The start time is
        // copied because the end is counted from it: a start at 11 with boudouHours() of 2 gives
        // 13 as the end hour.
        riotPlan_.planned = false;
        boudouHour = riotPlan_.hour;
        boudouMinute = riotPlan_.minute;
        toBoudou();
    }
    if (isBoudou() && h >= boudouHour + boudouHours() && m >= boudouMinute) {
        toBoudouEnd();
        return;
    }
    if (h <= TimeKeeper::DEFAULT_HOUR || h >= TimeKeeper::FINISH_HOUR || tutorialFlg || isBusy()) return;
    // No mission comes while a riot is running or still planned. The day mission goes first, and
    // NewMissionCheck() runs only if none was offered.
    if (!isBoudou() && !riotPlan_.planned && !newDayMissionCheck()) NewMissionCheck();
}

void GameScene::minute_loop() {
    money_loop();
    if (isBoudou()) boudou_loop();
}

void GameScene::onSkipButton() {
    const int32_t minute = timeKeeper_->getMinute();
    if (isBusy() || timeKeeper_->isPaused() || tutorialVisible() || myThread() || minute == 0 || minute == 59) return;
    main.sound->clickSE();
    ForcedCallResult();
}

void GameScene::ForcedCallResult() {
    pauseOFF();
    timeKeeper_->TimeCheat();
}

void GameScene::call_result() {
    riotPlan_.planned = false;
    if (isBoudou()) toBoudouEnd();
    field_->dayEnd();
    if (help_pop->visible) help_pop->shutdown();
    if (myThread()) threadCancel();
    topUpIncome();
    result_pop->ad_reload();
    placeResult(*result_pop);
    getDailyEXP();
    // Raised before toSaved(), so the stored state already counts the finished day.
    _save.setDays(_save.days() + 1);
    toSaved();
    BgFadeFlg = false;
    main.sound->volumeHandler(1);
    main.sound->setMainSound(98);
    main.sound->resultSE(1);
    mouseFlg = false;
    stop_EmergencyAll();
    startFromFirstFrame(chapters_->dayEnd());
}

void GameScene::endMC_fin() { setMyThread(nullptr); }

bool GameScene::checkMission() {
    if (!mementoAfterResultFlg) return checkHeldMissions(false);
    // Clears at most one mission per call; returning true puts the night off until a later call
    // finds nothing more to clear.
    if (checkHeldMissions(true)) return true;
    // Nothing more is cleared: what waits for a hand-back runs first, and the night starts
    // once nothing is in front, queued, deferred or waiting. A deferred dialog's own hand-back
    // checks again.
    runThreadEndFunctions();
    if (myThread() || !threadYoyakuArray().empty() || hasDeferred() || hasThreadEndFunctions()) return false;
    // Sets the baseline that a guard mission is measured against. Set before the check above, it
    // would hide the guards added since the last one.
    _save.setLastKanshuNum(_save.kanshu_num());
    toNightPart();
    return false;
}

}  // namespace zelko
