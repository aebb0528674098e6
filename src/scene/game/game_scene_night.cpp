#include "app/main/main.h"
#include "data/state/savedata.h"
#include "scene/clips/clip_scripts.h"
#include "scene/clips/scene_chapters.h"
#include "scene/clock/time_keeper.h"
#include "scene/game/game_scene.h"

namespace zelko {
namespace {

constexpr int32_t kNoticeFrames = 40;
// The tutorial's dialog must have passed this frame before the standby button answers it.
constexpr int kTutorialStandbyFrame = 27;

}  // namespace

void GameScene::toNightPart() {
    _save.onBonusReflection();
    toSaved();
    myStatus.toNight();
    if (isPause()) pauseOFF();
    clearQueues();

    mementoAfterResultFlg = false;
    resetMissionDay();
    resetRiotDay();
    riotPlan_ = {};
    BgFadeFlg = false;

    timeKeeper_->night_start();
    main.sound->setMainSound(Main::SOUND_NO_NIGHT);
    field_->onAfterCloseResult();
    _footer->_reload();
    toDefaultSpeed();

    standbyMC->visible = false;
    startFromFirstFrame(chapters_->standbyStart());
    if (IThreadObject* front = myThread()) front->finalize();
    notify_DayOrNight();
    field_->stopElectroEffect();
    resetMoneyAccumulators();
    calc_product();
    _header->setBoudouPer();
    skipButton_->visible = false;
}

void GameScene::standbyStartMC_end() {
    standbyMC->visible = true;
    startFirstDueTutorial();
    main.sound->setMainSound(Main::SOUND_NO_NIGHT);
}

void GameScene::startFirstDueTutorial() {
    Tutorial_pop* tutorial = tutorial_pop.get();
    if (!tutorial) return;
    for (const char* scenario : {"BUILD", "PRISONER", "EMPLOYEE", "HOSOKU"}) {
        if (tutorial->setMasta(scenario)) {
            tutorial->run();
            return;
        }
    }
    if (_save.human() > 0 && _save.kanshu_num() > 0 && tutorial->setMasta("ORDER")) {
        tutorial->setMasta("PLAN");
        tutorial->run();
        return;
    }
    if (_save.days() > 1 && tutorial->setMasta("AFTER")) tutorial->run();
}

void GameScene::notice(const std::string& text) {
    main.sound->cancelSE();
    setNotice(text, kNoticeFrames);
    call_notice();
}

void GameScene::onStandbyBtn() {
    if (isPause()) pauseOFF();
    if (_save.human() <= 0) {
        refuseStandby("囚人を収容してください");
        return;
    }
    if (_save.money() < getKyuryo()) {
        refuseStandby("看守の数を減らしてください");
        return;
    }
    if (tutorialVisible() &&
        !(tutorial_pop->checkTarget(standbyMC) && tutorial_pop->dialogFrame() > kTutorialStandbyFrame))
        return;
    main.sound->openSE();
    standbyMC->visible = false;
    call_DailyOrder();
}

// The guide that points at the button steps aside, as the plan's cancel makes it, so that the
// menus it holds back can mend what the notice asks; the next tap opens the plan and its guide.
void GameScene::refuseStandby(const std::string& why) {
    notice(why);
    if (tutorialVisible() && tutorial_pop->awaits(*standbyMC)) tutorial_pop->visible = false;
}

void GameScene::call_DailyOrder() { setMyThread(daily_order.get()); }

void GameScene::cancel_DailyOrder() { standbyMC->visible = true; }

}  // namespace zelko
