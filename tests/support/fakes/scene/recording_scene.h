/*
 * Each overridden hook writes an entry to the shared log, apart from the plain queries for wages,
 * payout, riot state and riot hours, which only answer. Four switches, all off at first, decide
 * per group whether a hook stops at the log and a scripted value or goes on into GameScene. With a
 * switch on, the entry precedes whatever the real code logs, so nested hooks read in call order.
 * Loading missions is the exception: it runs the real code whatever the switches say.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "scene/game/game_scene.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// The game scene with its hooks for the day's money, riots, missions and commands answering as
// the test sets them and logging as "hook.<operation>". A riot runs from `toBoudou` to
// `toBoudouEnd`; `onCheck` answers the held-mission checks. With `ownMoney`, `ownRiots`,
// `ownMissions` or `ownCommands` the money, riot, mission or command hooks log and then run the
// scene's own code.
class RecordingScene : public GameScene {
public:
    // Both the base and this class keep using what is passed in, so the log has to outlive the
    // scene.
    RecordingScene(Main& main, GameSceneParts& parts, CallLog& log) : GameScene(main, parts), log(log) {}

    // Const queries like this one leave no entry, so a test that counts calls sees only the
    // operations.
    double getKyuryo() const override { return ownMoney ? GameScene::getKyuryo() : wages; }
    double getPayout() const override { return ownMoney ? GameScene::getPayout() : payout; }
    void resetMoneyAccumulators() override {
        note("resetMoneyAccumulators");
        if (ownMoney) GameScene::resetMoneyAccumulators();
    }
    void calc_product() override {
        note("calc_product");
        if (ownMoney) GameScene::calc_product();
    }
    void money_loop() override {
        note("money_loop");
        if (ownMoney) GameScene::money_loop();
    }
    void topUpIncome() override {
        note("topUpIncome");
        if (ownMoney) GameScene::topUpIncome();
    }
    int32_t getDailyEXP() override {
        note("getDailyEXP");
        // The callback runs in both modes and before the real calculation, so a test can change
        // state that the calculation then reads. Without ownMoney the answer is 0.
        if (onDailyExp) onDailyExp();
        return ownMoney ? GameScene::getDailyEXP() : 0;
    }
    void toBoudou() override {
        // The flag is set before the entry and the real code, and in both modes, but isBoudou()
        // reads it only while ownRiots is off.
        riot = true;
        note("toBoudou");
        if (ownRiots) GameScene::toBoudou();
    }
    void toBoudouEnd() override {
        riot = false;
        note("toBoudouEnd");
        if (ownRiots) GameScene::toBoudouEnd();
    }
    bool isBoudou() const override { return ownRiots ? GameScene::isBoudou() : riot; }
    int32_t boudouHours() const override { return ownRiots ? GameScene::boudouHours() : riotHours; }
    void boudou_loop() override {
        note("boudou_loop");
        if (ownRiots) GameScene::boudou_loop();
    }
    void resetRiotDay() override {
        note("resetRiotDay");
        if (ownRiots) GameScene::resetRiotDay();
    }
    using GameScene::buildingSmork;
    // Declaring this override would hide the base's other overloads of the name; the using line
    // above keeps them callable on this type.
    void buildingSmork() override {
        note("buildingSmork");
        if (ownCommands) GameScene::buildingSmork();
    }
    void loadMission() override {
        // The base runs first here, so the entry follows anything logged during loading and is
        // missing if loading throws.
        GameScene::loadMission();
        note("loadMission");
    }
    void resetMissionDay() override {
        note("resetMissionDay");
        if (ownMissions) GameScene::resetMissionDay();
    }
    bool newDayMissionCheck() override {
        note("newDayMissionCheck");
        return ownMissions ? GameScene::newDayMissionCheck() : dayMissionRaised;
    }
    void NewMissionCheck() override {
        note("NewMissionCheck");
        if (ownMissions) GameScene::NewMissionCheck();
    }
    bool checkHeldMissions(bool endOfDay) override {
        // The suffix keeps the two kinds of check apart in the log: an argument of true gives
        // "hook.checkHeldMissions:end".
        note(endOfDay ? "checkHeldMissions:end" : "checkHeldMissions:day");
        if (ownMissions) return GameScene::checkHeldMissions(endOfDay);
        // ownMissions takes precedence over onCheck. An unset onCheck answers false, since calling
        // an empty std::function would throw.
        return onCheck ? onCheck(endOfDay) : false;
    }
    void onClickMission() override {
        note("onClickMission");
        if (ownMissions) GameScene::onClickMission();
    }
    // Held missions as the test makes them, without the store's round trip.
    void setHeldMissions(std::vector<std::shared_ptr<MissionData>> missions) { missionsArray = std::move(missions); }
    void onClickManual() override {
        note("onClickManual");
        if (ownCommands) GameScene::onClickManual();
    }

    CallLog& log;
    double wages = 0, payout = 0;
    bool riot = false, dayMissionRaised = false;
    bool ownMoney = false, ownRiots = false, ownMissions = false, ownCommands = false;
    int32_t riotHours = 1;
    std::function<bool(bool)> onCheck;
    std::function<void()> onDailyExp;

private:
    // Can be const because the log is held by reference, so adding to it does not change the
    // scene.
    void note(const std::string& op) const {
        log.add("hook." + op);
    }
};

}  // namespace zelko::testing
